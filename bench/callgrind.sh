#!/usr/bin/env bash
# Figures in instructions (valgrind's callgrind), which do not move with the
# machine's load:
#
#   start-up   the driver running an empty script (the whole program start-up,
#              first character rolled, every window painted) against the bare
#              Qt program (bare-mdi: a main window with six child windows with
#              Japanese titles and text, painted once)
#   per action one "新規作成" click and one level change in the skills window
#              (HScrollLv), each as (run of LONG actions - run of SHORT
#              actions) / (LONG - SHORT), so start-up and set-up cancel
#
# valgrind is installed when missing (apt-get; sudo when not root).
#
# usage: bench/callgrind.sh [BUILD_DIR] [SHORT] [LONG]   (default 100 300; SHORT may be 0)
set -euo pipefail

build=${1:-build}
short=${2:-100}
long=${3:-300}
driver="$build/ktcmt-script"
bare="$build/bare-mdi"
for exe in "$driver" "$bare"; do
    [ -x "$exe" ] || { echo "no $exe (build the $(basename "$exe") target)" >&2; exit 2; }
done
[ "$short" -ge 0 ] && [ "$long" -gt "$short" ] || { echo "need 0 <= SHORT < LONG" >&2; exit 2; }

if ! command -v valgrind > /dev/null; then
    echo "valgrind is missing: installing it" >&2
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends valgrind >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/ktcmt-bench-cg.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/Characters/Portraits"
export QT_QPA_PLATFORM=offscreen
# The same hashing in every run, so that equal work counts equal.
export QT_HASH_SEED=0

# instructions COMMAND...: the instructions callgrind counted for one run.
instructions() {
    local log="$work/callgrind.log"
    if ! valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
        "$@" > /dev/null 2> "$log"; then
        cat "$log" >&2
        echo "callgrind run failed: $*" >&2
        exit 1
    fi
    sed -nE 's/^==[0-9]+== Collected : ([0-9]+).*/\1/p' "$log" | tail -n 1
}

: > "$work/empty.kts"
level_setup() {
    echo "type FormExp.TextExp 100000000"
    echo "key FormExp.TextExp enter"
    echo "select FormExp.ComboSkill 0"
    echo "scroll FormExp.HScrollLv 3"
    echo "expect FormExp.HScrollLv.max 10"
}
for n in "$short" "$long"; do
    for ((i = 0; i < n; i++)); do echo "click FormAbility.CommandRun"; done > "$work/click$n.kts"
    { level_setup; for ((i = 0; i < n; i++)); do echo "scroll FormExp.HScrollLv $((4 - i % 2))"; done
      echo "expect Chara.SkillLevel(0) $((n % 2 ? 4 : 3))"; } > "$work/level$n.kts"
done

run_driver() { instructions "$driver" --app-dir "$work/app" --seed 1 "$work/$1.kts"; }

startup=$(run_driver empty)
baremdi=$(instructions "$bare")
# No clicks is the empty script: its run is the start-up's (the smoke test's saving).
if [ "$short" -eq 0 ]; then click_s=$startup; else click_s=$(run_driver "click$short"); fi
click_l=$(run_driver "click$long")
level_s=$(run_driver "level$short")
level_l=$(run_driver "level$long")

awk -v su="$startup" -v bare="$baremdi" -v cs="$click_s" -v cl="$click_l" -v ls="$level_s" -v ll="$level_l" \
    -v s="$short" -v l="$long" 'BEGIN {
    d = l - s
    printf "start-up, driver with an empty script: %.0f instructions (%.1f M)\n", su, su / 1e6
    printf "start-up, bare Qt program: %.0f instructions (%.1f M)\n", bare, bare / 1e6
    printf "start-up ratio: %.2fx bare\n", su / bare
    printf "clicks: %.0f instructions for %d, %.0f for %d\n", cs, s, cl, l
    printf "per new-character click: %.3f M instructions\n", (cl - cs) / d / 1e6
    printf "level changes: %.0f instructions for %d, %.0f for %d\n", ls, s, ll, l
    printf "per level change: %.3f M instructions\n", (ll - ls) / d / 1e6
}'
