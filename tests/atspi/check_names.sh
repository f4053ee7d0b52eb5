#!/usr/bin/env bash
# The real program on the platform's accessibility bus (AT-SPI, what screen
# readers such as Orca read): every input control of every window must have
# a name. Installs what it needs when missing (as root, or with sudo);
# without them, or where the bus cannot start, it says so and skips (77).
#
# usage: check_names.sh KTCMT_PROGRAM WORK_DIR [--count-only]
set -u
program=$1
work=$2
# The programs started here keep their recovery file in the work folder, never in the user's.
export XDG_DATA_HOME="$work/data"
shift 2
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }

packages=(at-spi2-core python3-pyatspi dbus xvfb xauth)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null && sudo -n true 2>/dev/null || skip "missing ${missing[*]} and no root to install them"
        sudo="sudo -n"
    fi
    echo "Installing: ${missing[*]}"
    { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
        >/dev/null 2>&1 || skip "could not install ${missing[*]}"
fi
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi does not load"

# The program looks for its characters beside itself: a copy in a folder of
# its own, so the list pass touches no one's files.
rm -rf "$work"
mkdir -p "$work/app/Characters/Portraits" || exit 1
cp "$program" "$work/app/ktcmt" || exit 1
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# A session bus of our own; the accessibility bus starts from it on demand.
inner="$work/inner.sh"
cat > "$inner" <<EOF
#!/usr/bin/env bash
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=\$!
for i in \$(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.2
done
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    kill \$launcher 2>/dev/null
    exit 77
fi
timeout 300 /usr/bin/python3 "$here/walk_windows.py" "$work/app/ktcmt" $*
rc=\$?
kill \$launcher 2>/dev/null
exit \$rc
EOF
chmod +x "$inner"
# The buses' own chatter goes to a file, shown only when the check fails.
xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session -- "$inner" 2>"$work/stderr.log"
rc=$?
grep -q 'Xvfb failed to start' "$work/stderr.log" && skip "the virtual X server did not start"
[ $rc -ne 0 ] && [ $rc -ne 77 ] && grep -v 'dbus-daemon\|XDG_RUNTIME_DIR\|propagateSizeHints' "$work/stderr.log"
[ $rc -eq 77 ] && skip "the accessibility bus did not start"
[ $rc -eq 124 ] && { echo "FAIL: timed out walking the accessibility tree"; exit 1; }
exit $rc
