#!/usr/bin/env bash
# ktcmt-export on good and damaged character files: exit status, messages on
# standard error, and the good files still exported.
#
# usage: export_cli.sh KTCMT_EXPORT KTCMT_SCRIPT WORK_DIR
set -u
exporter=$1
driver=$2
work=$3
# The programs started here keep their recovery file in the work folder, never in the user's.
export XDG_DATA_HOME="$work/data"
fixtures="$(cd "$(dirname "$0")" && pwd)/scenarios/fixtures"
rm -rf "$work"
mkdir -p "$work/app/Characters/Portraits"
cd "$work" || exit 1
chars=app/Characters

fail() { echo "FAIL: $*"; exit 1; }

# Two good characters written by the program itself.
cat > make.kts <<'KTS'
select FormAbility.ComboLace 3
type FormBase.TextChara(1) 疾風の
writefile Characters/KTC01-01.ktc
select FormAbility.ComboLace 1
writefile Characters/KTC01-02.ktc
KTS
"$driver" --app-dir app --seed 7 make.kts > make.out || { cat make.out; fail "could not make the characters"; }
[ -s $chars/KTC01-01.ktc ] && [ -s $chars/KTC01-02.ktc ] || fail "characters missing"
# A truncated file and an empty one.
head -c 200 $chars/KTC01-01.ktc > $chars/KTC01-03.ktc
: > $chars/KTC01-04.ktc

# One text to standard output.
"$exporter" $chars/KTC01-01.ktc > one.txt 2> one.err; rc=$?
[ $rc -eq 0 ] || fail "text to stdout: status $rc"
[ -s one.err ] && fail "text to stdout: unexpected message: $(cat one.err)"
grep -q '疾風の' one.txt || fail "text: no common name"
grep -q $'\r$' one.txt || fail "text: no CR LF line ends"
[ "$(tail -c 1 one.txt | od -An -c | tr -d ' ')" != '\n' ] || fail "text: break at the end"
grep -c $'^\r$' one.txt > /dev/null || fail "text: 段落分け by default has empty lines"

"$exporter" --crlf 0 $chars/KTC01-01.ktc > normal.txt || fail "--crlf 0"
grep -q $'^\r$' normal.txt && fail "--crlf 0 has empty lines"
"$exporter" --crlf 2 $chars/KTC01-01.ktc > double.txt || fail "--crlf 2"
[ $(grep -c $'^\r$' double.txt) -gt $(grep -c $'^\r$' one.txt) ] || fail "--crlf 2 not double-spaced"

# Shift-JIS: the same text in code page 932.
"$exporter" --encoding cp932 $chars/KTC01-01.ktc > sjis.txt || fail "--encoding cp932"
cmp -s sjis.txt one.txt && fail "cp932 output is UTF-8"
if command -v iconv > /dev/null; then
    iconv -f CP932 -t UTF-8 sjis.txt > sjis-utf8.txt || fail "cp932 output does not decode"
    cmp -s sjis-utf8.txt one.txt || fail "cp932 output differs from the UTF-8 text"
fi

# Good and damaged files together: the good ones are still written.
"$exporter" -o out $chars/KTC01-01.ktc $chars/KTC01-03.ktc $chars/KTC01-02.ktc $chars/KTC01-04.ktc \
    $chars/KTC09-09.ktc > many.out 2> many.err; rc=$?
[ $rc -eq 1 ] || fail "damaged files: status $rc"
for f in KTC01-03.ktc KTC01-04.ktc KTC09-09.ktc; do
    grep -q "$f" many.err || fail "no message for $f: $(cat many.err)"
done
grep -q 'KTC01-01.ktc\|KTC01-02.ktc' many.err && fail "message for a good file: $(cat many.err)"
cmp -s out/KTC01-01.txt one.txt || fail "out/KTC01-01.txt differs from the text to stdout"
[ -s out/KTC01-02.txt ] || fail "out/KTC01-02.txt missing"
ls out/KTC01-03.* out/KTC01-04.* out/KTC09-09.* > /dev/null 2>&1 && fail "output written for a damaged file"
[ "$(ls out)" = "$(printf 'KTC01-01.txt\nKTC01-02.txt')" ] || fail "unexpected files in out: $(ls out)"

# The piece is valid JSON.
"$exporter" --format piece $chars/KTC01-02.ktc > piece.json || fail "--format piece"
grep -q '"kind":"character"' piece.json || fail "piece: no kind"
if command -v python3 > /dev/null; then
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["kind"]=="character"; assert d["data"]["commands"]' piece.json \
        || fail "piece is not valid JSON"
fi

# HTML to a named file, PDF into a folder.
"$exporter" --format html -o sheet.html $chars/KTC01-01.ktc || fail "--format html"
head -c 15 sheet.html | grep -q '<!DOCTYPE html>' || fail "html: no doctype"
"$exporter" --format pdf -o pdfs $chars/KTC01-01.ktc $chars/KTC01-02.ktc || fail "--format pdf"
for f in pdfs/KTC01-01.pdf pdfs/KTC01-02.pdf; do
    [ "$(head -c 5 $f)" = "%PDF-" ] || fail "$f is not a PDF"
done

# The typeset sheet by default, the fixed-pitch text sheet with --layout text.
grep -q '<pre class="sheet">' sheet.html && fail "html: the text layout without --layout text"
grep -q '成長記録' sheet.html || fail "html: not the typeset sheet"
"$exporter" --format html --layout text -o text.html $chars/KTC01-01.ktc || fail "--layout text html"
grep -q '<pre class="sheet">' text.html || fail "--layout text html: no sheet text"
"$exporter" --format html --layout sheet -o typeset.html $chars/KTC01-01.ktc || fail "--layout sheet html"
cmp -s typeset.html sheet.html || fail "--layout sheet differs from the default"
"$exporter" --format pdf --layout text -o text.pdf $chars/KTC01-01.ktc || fail "--layout text pdf"
[ "$(head -c 5 text.pdf)" = "%PDF-" ] || fail "--layout text: not a PDF"
if command -v pdftotext > /dev/null; then
    pdftotext pdfs/KTC01-01.pdf - | grep -q '成長記録' || fail "pdf: not the typeset sheet"
    pdftotext text.pdf - | grep -q '成長記録' && fail "--layout text pdf: the typeset sheet"
    [ "$(pdfinfo pdfs/KTC01-01.pdf | sed -n 's/^Pages: *//p')" = 1 ] || fail "pdf: not one page"
fi
"$exporter" --layout table $chars/KTC01-01.ktc > /dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "--layout table: status $rc"

# The piece file for Udonarium: one NAME.zip per input into a folder, none for
# a damaged file; the portrait (from Portraits beside the input) as
# <sha256>.png named in imageIdentifier.
mkdir -p udon-in/Portraits
cp "$fixtures/port_sheet/Characters/KTC01-01.ktc" udon-in/withpic.ktc
cp "$fixtures/port_sheet/Characters/Portraits/beta.jpg" udon-in/Portraits/
cp $chars/KTC01-02.ktc udon-in/plain.ktc
cp $chars/KTC01-03.ktc udon-in/damaged.ktc
"$exporter" --format udonarium -o udon udon-in/withpic.ktc udon-in/damaged.ktc udon-in/plain.ktc \
    > udon.out 2> udon.err; rc=$?
[ $rc -eq 1 ] || fail "udonarium with a damaged file: status $rc"
grep -q 'damaged.ktc' udon.err || fail "udonarium: no message for the damaged file: $(cat udon.err)"
grep -q 'withpic.ktc\|plain.ktc' udon.err && fail "udonarium: message for a good file: $(cat udon.err)"
[ -s udon.out ] && fail "udonarium into a folder wrote to standard output"
[ "$(ls udon)" = "$(printf 'plain.zip\nwithpic.zip')" ] || fail "unexpected files in udon: $(ls udon)"
for f in udon/plain.zip udon/withpic.zip; do
    [ "$(head -c 4 $f | od -An -tx1 | tr -d ' ')" = 504b0304 ] || fail "$f is not a ZIP"
done
if command -v python3 > /dev/null; then
    python3 - udon/withpic.zip udon/plain.zip <<'PY' || fail "udonarium: the ZIP does not read back as the board reads it"
import hashlib, re, sys, zipfile
import xml.etree.ElementTree as ET
for path, picture in ((sys.argv[1], True), (sys.argv[2], False)):
    z = zipfile.ZipFile(path)
    assert z.testzip() is None
    names = sorted(z.namelist())
    xml = z.read("data.xml")
    assert b"CDATA" not in xml
    root = ET.fromstring(xml)
    assert root.tag == "character" and root.get("location.name") == "table"
    ident = root.find("./data[@name='character']/data[@name='image']/data[@name='imageIdentifier']").text or ""
    if picture:
        assert len(names) == 2, names
        png = [n for n in names if n != "data.xml"][0]
        data = z.read(png)
        assert data.startswith(b"\x89PNG") and len(data) < 2 * 1024 * 1024
        assert png == hashlib.sha256(data).hexdigest() + ".png" == ident + ".png", (png, ident)
    else:
        assert names == ["data.xml"] and ident == "", (names, ident)
    labels = {e.get("name") for e in root.find("./data[@name='character']/data[@name='detail']").iter("data")}
    palette = root.find("chat-palette")
    assert palette.get("dicebot") == ""
    for ref in re.findall(r"\{([^}]*)\}", palette.text):
        assert ref in labels, ref
PY
fi
"$exporter" --format udonarium udon-in/plain.ktc > /dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "udonarium to stdout: status $rc"
"$exporter" --format udonarium -o one.zip udon-in/plain.ktc || fail "udonarium to a named file"
[ "$(head -c 2 one.zip)" = PK ] || fail "udonarium to a named file: not a ZIP"
if command -v python3 > /dev/null; then
    python3 -c 'import sys,zipfile; r=lambda p: zipfile.ZipFile(p).read("data.xml"); sys.exit(r(sys.argv[1]) != r(sys.argv[2]))' \
        one.zip udon/plain.zip || fail "udonarium: the named file differs from the folder's"
fi

# The output never replaces a character file: not an input, not any .ktc.
cp $chars/KTC01-01.ktc self.ktc
"$exporter" -o self.ktc self.ktc > /dev/null 2> self.err; rc=$?
[ $rc -ne 0 ] || fail "output onto its input: status 0"
[ -s self.err ] || fail "output onto its input: no message"
cmp -s self.ktc $chars/KTC01-01.ktc || fail "output onto its input replaced the character file"
"$exporter" -o ./app/../self.ktc self.ktc > /dev/null 2>&1 && fail "output onto its input by another path: status 0"
cmp -s self.ktc $chars/KTC01-01.ktc || fail "output onto its input by another path replaced the character file"
"$exporter" -o other.ktc self.ktc > /dev/null 2> ktc.err; rc=$?
[ $rc -ne 0 ] || fail "output to a .ktc: status 0"
[ -e other.ktc ] && fail "output to a .ktc was written"
# Two inputs of one name into a folder: the clash is a failure, the rest exported.
mkdir -p a b
cp $chars/KTC01-01.ktc a/KTC01-01.ktc
cp $chars/KTC01-02.ktc b/KTC01-01.ktc
cp $chars/KTC01-02.ktc b/KTC01-02.ktc
"$exporter" -o clash a/KTC01-01.ktc b/KTC01-01.ktc b/KTC01-02.ktc > /dev/null 2> clash.err; rc=$?
[ $rc -eq 1 ] || fail "same base name: status $rc"
grep -q 'b/KTC01-01.ktc' clash.err || fail "same base name: no message for the second: $(cat clash.err)"
cmp -s clash/KTC01-01.txt one.txt || fail "same base name: the first output was overwritten"
[ -s clash/KTC01-02.txt ] || fail "same base name: the other file was not exported"

# Usage errors.
"$exporter" --format doc $chars/KTC01-01.ktc > /dev/null 2> usage.err; rc=$?
[ $rc -eq 2 ] && grep -q 'usage' usage.err || fail "unknown format: status $rc"
"$exporter" > /dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "no file: status $rc"
"$exporter" --format pdf $chars/KTC01-01.ktc > /dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "pdf to stdout: status $rc"
"$exporter" $chars/KTC01-01.ktc $chars/KTC01-02.ktc > /dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "several files to stdout: status $rc"
"$exporter" --crlf 3 $chars/KTC01-01.ktc > /dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "--crlf 3: status $rc"

echo "ok"
