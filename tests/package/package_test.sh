#!/usr/bin/env bash
# The Debian package on this machine: build it, check it with the platform's
# validators, install it with apt, start the installed program as an
# unprivileged user with a fresh home, check the file type, remove the
# package and check that nothing but the user's data is left.
#
#   package_test.sh BUILD_DIR SOURCE_DIR WORK_DIR
#
# Needs root (CI runs as root); exits 77 (skipped) otherwise.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$(realpath -m "$3")
app_id=io.github.ktcmt.ktcmt
start=$SECONDS

say() { echo "== [$((SECONDS - start)) s] $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: this test installs and removes a package in the system and needs root (CI runs as root)"
  exit 77
fi
if dpkg-query -W -f='${Status}' ktcmt 2>/dev/null | grep -q "ok installed"; then
  echo "SKIP: ktcmt is already installed on this machine; the test would remove it"
  exit 77
fi
for tool in cpack dpkg-deb dpkg-shlibdeps fakeroot desktop-file-validate appstreamcli xmllint lintian \
            xdg-mime mimetype update-mime-database apt-get setpriv file; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh"
done

rm -rf "$work"
mkdir -p "$work"
# The package and the home sit where apt's own user and the test user can read them.
pkgdir=$(mktemp -d /tmp/ktcmt-package.XXXXXX)
chmod 755 "$pkgdir"
home=$(mktemp -d /tmp/ktcmt-home.XXXXXX)
chmod 755 "$home"
chown nobody:nogroup "$home"
installed=no
cleanup() {
  if [ "$installed" = yes ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 ktcmt >/dev/null 2>&1 || true
  fi
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$home" "$pkgdir"
}
trap cleanup EXIT

say "building the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
cp "$work"/ktcmt_*.deb "$pkgdir/"
deb=$(ls "$pkgdir"/ktcmt_*.deb)
chmod 644 "$deb"
dpkg-deb --info "$deb" | sed -n '/Depends:/p'
dpkg-deb --contents "$deb" | awk '{print $NF}' >"$work/contents"
grep -qx './usr/bin/ktcmt' "$work/contents" || fail "ktcmt is not in the package"
grep -qx './usr/bin/ktcmt-export' "$work/contents" || fail "ktcmt-export is not in the package"
# Only the program and the export tool: no driver, screenshot tool, tests or benchmarks.
[ "$(grep -c '^./usr/bin/.' "$work/contents")" -eq 2 ] || { grep '^./usr/bin/' "$work/contents"; fail "other programs installed"; }

say "validators"
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
echo "desktop-file-validate: no findings"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml"
xmllint --noout "$root/usr/share/mime/packages/ktcmt.xml" "$root/usr/share/icons/hicolor/scalable/apps/ktcmt.svg"
echo "xmllint: well-formed"
# lintian would rather not run as root; the package file is readable to anyone.
setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" \
  lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"
echo "lintian: no errors"

say "installing with apt"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" \
  >"$work/apt-install.log" 2>&1 || { cat "$work/apt-install.log"; fail "apt-get install"; }
dpkg-query -L ktcmt >"$work/files"
[ -x /usr/bin/ktcmt ] && [ -x /usr/bin/ktcmt-export ] || fail "programs not installed"
[ ! -e /usr/bin/ktcmt-script ] || fail "the driver was installed"
man -w ktcmt-export >/dev/null || fail "no manual page for ktcmt-export"
/usr/bin/ktcmt --version | grep -q '^ktcmt ' || fail "ktcmt --version"

user_env=(setpriv --reuid=nobody --regid=nogroup --clear-groups
          env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen)
as_user() { "${user_env[@]}" "$@"; }

say "starting the installed program as an unprivileged user with a fresh home"
portraits="$home/.local/share/ktcmt/Characters/Portraits"
cd "$home"
# A plain command, not the function: $! is then the program itself (setpriv
# and env exec into it), so the kill below ends it rather than a subshell.
"${user_env[@]}" /usr/bin/ktcmt >"$work/ktcmt.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  [ -d "$portraits" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/ktcmt.log"; fail "ktcmt ended at start"; }
  sleep 0.1
done
[ -d "$portraits" ] || fail "$portraits was not created"
[ "$(stat -c %U "$portraits")" = nobody ] || fail "the folders do not belong to the user"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/ktcmt.log"; fail "ktcmt ended after start"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
# The program itself has ended, not only a shell around it.
! pgrep -u nobody -x ktcmt >/dev/null || fail "the installed program is still running after it was ended"
[ ! -e /usr/bin/Characters ] || fail "a Characters folder appeared beside the installed program"
[ ! -e "$home/Characters" ] || fail "a Characters folder appeared in the working folder"

say "the export tool and the file type"
cp "$src/tests/fuzz/corpus/race1.ktc" "$portraits/../KTC01-01.ktc"
chown nobody:nogroup "$portraits/../KTC01-01.ktc"
as_user /usr/bin/ktcmt-export --format text "$portraits/../KTC01-01.ktc" >"$work/sheet.txt" || fail "ktcmt-export"
[ -s "$work/sheet.txt" ] || fail "ktcmt-export wrote nothing"
type=$(as_user xdg-mime query filetype "$portraits/../KTC01-01.ktc")
echo "xdg-mime query filetype: $type"
[ "$type" = application/x-ktcmt-character ] || fail "file type $type"
default=$(as_user xdg-mime query default application/x-ktcmt-character)
echo "xdg-mime query default: $default"
[ "$default" = "$app_id.desktop" ] || fail "the menu entry does not open character files"

say "removing the package"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 ktcmt >"$work/apt-purge.log" 2>&1 \
  || { cat "$work/apt-purge.log"; fail "apt-get purge"; }
installed=no
left=0
while read -r f; do
  if [ -f "$f" ] || [ -L "$f" ]; then echo "left behind: $f"; left=1; fi
done <"$work/files"
[ "$left" -eq 0 ] || fail "files of the package are left behind"
if grep -rlE "x-ktcmt-character|$app_id" /usr/share/mime /usr/share/applications /usr/share/metainfo 2>/dev/null; then
  fail "the file type or the menu entry is still registered"
fi
type=$(as_user xdg-mime query filetype "$portraits/../KTC01-01.ktc")
[ "$type" != application/x-ktcmt-character ] || fail "the file type is still known"
# The user's characters stay where they are.
[ -f "$portraits/../KTC01-01.ktc" ] || fail "the user's data went with the package"

echo "package test passed in $((SECONDS - start)) s"
