#!/usr/bin/env bash
# Where the program keeps its characters, at the level of the real start-up:
# a copy of the program with no Characters folder beside it makes
# Characters/Portraits in the user's data folder; the build folder, which has
# one, is used as it is and no data folder is made in the home folder.
#
#   start_folder.sh KTCMT_BINARY WORK_DIR
set -euo pipefail
binary=$(realpath "$1")
work=$(realpath -m "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/copy" "$work/home-copy" "$work/home-build"
cp "$binary" "$work/copy/ktcmt"
export QT_QPA_PLATFORM=offscreen
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; true' EXIT

# A copy without Characters: the user's data folder, made at start.
portraits="$work/home-copy/.local/share/ktcmt/Characters/Portraits"
begin=$(date +%s%N)
(cd "$work/copy" && exec env HOME="$work/home-copy" XDG_DATA_HOME= ./ktcmt) >"$work/copy.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  [ -d "$portraits" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/copy.log"; fail "the copy ended at start"; }
  sleep 0.1
done
[ -d "$portraits" ] || fail "$portraits was not created"
took_ms=$(( ($(date +%s%N) - begin) / 1000000 ))
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
[ ! -e "$work/copy/Characters" ] || fail "Characters was made beside the copy"

# The build folder: its own Characters, nothing made elsewhere. Given three
# times as long as the copy took to make its folders (at least 2 s).
wait_ms=$(( took_ms * 3 > 2000 ? took_ms * 3 : 2000 ))
(cd "$work" && exec env HOME="$work/home-build" XDG_DATA_HOME= "$binary") >"$work/build.log" 2>&1 &
pid=$!
sleep "$(awk -v ms="$wait_ms" 'BEGIN { printf "%.1f", ms / 1000 }')"
kill -0 "$pid" 2>/dev/null || { cat "$work/build.log"; fail "the program in the build folder ended at start"; }
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
[ ! -e "$work/home-build/.local/share/ktcmt" ] || fail "the build folder's program made a data folder in the home folder"
echo "data folder made in ${took_ms} ms; build folder left the home folder alone for ${wait_ms} ms"
