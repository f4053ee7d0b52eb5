#!/usr/bin/env bash
# Renders the typeset character sheet for the README: a full character and a
# fresh one, each as its PDF page (pdftoppm) and as its HTML page in headless
# Chromium. The characters are made by the program itself through the
# scripted driver.
#
# usage: docs/make_sheet_pictures.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
docs=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/Characters/Portraits"

# A plain stand-in portrait (the program ships none).
convert -size 300x456 gradient:'#d5dde6'-'#8796a8' \
    -fill '#3b4350' -draw 'circle 150,165 150,95' -draw 'ellipse 150,470 125,165 180,360' \
    -quality 90 "$work/app/Characters/Portraits/portrait.jpg"

cat > "$work/make.kts" <<'KTS'
select FormAbility.ComboLace 0
type FormBase.TextChara(0) アリス
type FormBase.TextChara(1) 疾風の
type FormBase.TextChara(2) "北の港町で育った神官戦士。幼いころ嵐の海で命を救われ、その恩を返すために旅に出た。歌と古い書物を好み、仲間の前では無口だが、酒が入るとよく笑う。"
type FormExp.TextExp 60000
key FormExp.TextExp enter
select FormExp.ComboSkill 0
scroll FormExp.HScrollLv 5
select FormExp.ComboSkill 1
scroll FormExp.HScrollLv 2
select FormExp.ComboSkill 3
scroll FormExp.HScrollLv 3
select FormExp.ComboSkill 4
scroll FormExp.HScrollLv 2
select FormExp.ComboSkill 6
scroll FormExp.HScrollLv 3
select FormExp.ComboSkill 7
scroll FormExp.HScrollLv 3
select FormExp.ComboSkill 5
scroll FormExp.HScrollLv 4
type FormEquip.TextGold 3000
key FormEquip.TextGold enter
select FormEquip.ComboWeapon(0) 1
scroll FormEquip.HScrollSTa(0) 3
click FormEquip.LabelLeft
select FormEquip.ComboWeapon(2) 1
select FormEquip.ComboMgW 1
select FormEquip.ComboMgS 2
select FormEquip.ComboArmor 2
select FormEquip.ComboMgA 1
select FormLang.ComboGod 3
select FormLang.ComboLang 5
click FormLang.CheckLang(0)
select FormLang.ComboSong 3
click FormLang.CheckSong
select FormLang.ComboSong 8
click FormLang.CheckSong
select FormLang.ComboSong 10
click FormLang.CheckSong
select FormPort.FilePL 0
writefile Characters/full.ktc
KTS
# A fresh one: the character the program rolls at start, nothing chosen.
echo 'writefile Characters/fresh.ktc' > "$work/fresh.kts"
for script in make fresh; do
    "$build/ktcmt-script" --app-dir "$work/app" --seed 5 "$work/$script.kts" > "$work/$script.out" || {
        cat "$work/$script.out"
        exit 1
    }
done

for c in full fresh; do
    "$build/ktcmt-export" --format pdf -o "$work/$c.pdf" "$work/app/Characters/$c.ktc"
    "$build/ktcmt-export" --format html -o "$work/$c.html" "$work/app/Characters/$c.ktc"
    pdftoppm -png -r 110 -singlefile "$work/$c.pdf" "$docs/sheet-$c-pdf"
    # A window as wide as the page at 96 dpi plus its grey surround.
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$work/profile" \
        --window-size=900,1180 --screenshot="$docs/sheet-$c-html.png" "file://$work/$c.html" 2> /dev/null
done
ls -l "$docs"/sheet-*-pdf.png "$docs"/sheet-*-html.png
