#!/usr/bin/env bash
# Installs what building and running KTCMT needs on Debian 12, if missing.
# With --test also what the tests use; with --fuzz (or KTCMT_FUZZ=ON in the
# environment) also clang and its fuzzer and sanitizer runtimes, for the
# -DKTCMT_FUZZ=ON build.
set -euo pipefail
# Qt's Japanese texts and the IPA fonts are needed at run time; QuaZip
# writes the ZIP of the Udonarium piece.
packages=(cmake g++ make qt6-base-dev qt6-translations-l10n libquazip1-qt6-dev
          fonts-ipafont-gothic fonts-ipafont-mincho)
tests=(
  # poppler-utils reads back the PDF sheet, chromium prints the HTML sheet headless.
  poppler-utils chromium
  # The Debian package and its test: building it, the platform's validators,
  # the file type database and xdg-mime with its shared-mime-info lookup.
  dpkg-dev fakeroot file desktop-file-utils appstream libxml2-utils lintian
  xdg-utils shared-mime-info libfile-mimeinfo-perl
  # The accessibility check: the program on the AT-SPI bus under a virtual X server.
  at-spi2-core python3-pyatspi dbus xvfb xauth
  # The instruction-count benchmarks (their smoke run is a test).
  valgrind
)
fuzz="${KTCMT_FUZZ:-OFF}"
for arg in "$@"; do
  case "$arg" in
    --fuzz) fuzz=ON ;;
    --test) packages+=("${tests[@]}") ;;
    *) echo "usage: $0 [--test] [--fuzz]" >&2; exit 2 ;;
  esac
done
case "$fuzz" in
  ON|on|1|yes|true) packages+=(clang libclang-rt-dev) ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
