#!/usr/bin/env bash
# File accidents with the real programs: a full file system, a file-size
# limit, read-only files and folders for an unprivileged user, entries that
# are no files, outputs aimed at links and characters, a folder changed by
# another program between two steps, and two copies of the program at once.
# Every case checks that no character is lost, emptied, doubled or changed
# and that the failure is reported. Cases that need root (mounting, another
# user) say so and are skipped where that is not permitted.
#
# usage: file_faults.sh KTCMT_EXPORT KTCMT_SCRIPT WORK_DIR
set -u
exporter=$(readlink -f "$1")
driver=$(readlink -f "$2")
work=$3
# A run that stopped half way may have left its small file system mounted.
umount "$work/full/Characters" 2>/dev/null
trap 'umount "$work/full/Characters" 2>/dev/null' EXIT
rm -rf "$work"
mkdir -p "$work"
work=$(readlink -f "$work")
# The programs started here keep their recovery file in the work folder, never in the user's.
export XDG_DATA_HOME="$work/data"
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIP: $*"; }
sums() { (cd "$1" && find . -type f -o -type l | sort | xargs -r sha256sum); }

# A program folder with three characters written by the program itself.
make_app() {
  rm -rf "$1"
  mkdir -p "$1/Characters/Portraits"
  cat > "$1/make.kts" <<'KTS'
select FormAbility.ComboLace 3
type FormBase.TextChara(0) イチ
writefile Characters/KTC01-01.ktc
select FormAbility.ComboLace 1
type FormBase.TextChara(0) ニ
writefile Characters/KTC01-02.ktc
select FormAbility.ComboLace 2
type FormBase.TextChara(0) サン
writefile Characters/KTC01-03.ktc
KTS
  "$driver" --app-dir "$1" --seed 5 "$1/make.kts" > "$1/make.out" || { cat "$1/make.out"; fail "could not make characters"; }
  rm "$1/make.kts" "$1/make.out"
}

# ---------------------------------------------------------------- full disk
case_full_disk() {
  local app=$work/full
  mkdir -p "$app/Characters"
  if ! mount -t tmpfs -o size=256k tmpfs "$app/Characters" 2>/dev/null; then
    skip "full disk: mounting a tmpfs is not permitted here"
    return
  fi
  mkdir -p "$app/Characters/Portraits"
  cat > "$app/make.kts" <<'KTS'
type FormBase.TextChara(0) イチ
writefile Characters/KTC01-01.ktc
type FormBase.TextChara(0) ニ
writefile Characters/KTC01-02.ktc
click MDIFormKT.MenuCharaList
KTS
  "$driver" --app-dir "$app" --seed 3 "$app/make.kts" > /dev/null || fail "full disk: setup"
  # Filled to the brim.
  dd if=/dev/zero of="$app/Characters/.filler" bs=4k 2>/dev/null
  dd if=/dev/zero of="$app/Characters/.filler2" bs=1 2>/dev/null
  local before; before=$(sums "$app/Characters")
  cat > "$app/full.kts" <<'KTS'
click MDIFormKT.MenuCharaList
select FormTextSheet.ListC 2
click FormTextSheet.CommandC
expect Chara.Name ニ
type FormBase.TextChara(0) ニ改
answer yes
click FormTextSheet.CommandW
select FormTextSheet.ListC 0
expect FormTextSheet.CommandC.caption 保存
type FormBase.TextChara(0) 新顔
answer yes
click FormTextSheet.CommandC
save Characters/out.txt
answer ok
click FormTextSheet.MenuOutputText
KTS
  "$driver" --app-dir "$app" --seed 3 "$app/full.kts" > "$app/full.out" 2>&1 || { cat "$app/full.out"; fail "full disk: driver"; }
  [ "$(sums "$app/Characters")" = "$before" ] || fail "full disk: files changed"
  [ "$(grep -c '予期せぬエラー(61)' "$app/full.out")" -ge 2 ] || { cat "$app/full.out"; fail "full disk: not reported"; }
  ls -A "$app/Characters" | grep -q '^\.KTC\|XXXXXX\|^\.out' && fail "full disk: a temporary file was left"
  # Space freed: the same commands work.
  rm -f "$app/Characters/.filler" "$app/Characters/.filler2"
  sed -i '/^answer/d; /^expect Files/d' "$app/full.kts"
  "$driver" --app-dir "$app" --seed 3 "$app/full.kts" > "$app/full2.out" 2>&1 || { cat "$app/full2.out"; fail "full disk: after freeing space"; }
  grep -q msgbox "$app/full2.out" && { cat "$app/full2.out"; fail "full disk: a prompt after freeing space"; }
  [ "$(ls "$app/Characters" | grep -c '\.ktc$')" = 3 ] || fail "full disk: the new character was not saved"
  umount "$app/Characters"
  echo "ok: full disk"
}

# ---------------------------------------------------------------- file-size limit
case_size_limit() {
  local app=$work/limit
  make_app "$app"
  local before; before=$(sums "$app/Characters")
  cat > "$app/big.kts" <<'KTS'
type FormBase.TextChara(0) 大きな人
answer yes
writefile Characters/KTC01-02.ktc
KTS
  # 1 KB: smaller than any PDF and than a record with a long description.
  sed -i '1i type FormBase.TextChara(2) '"$(printf 'あ%.0s' $(seq 600))" "$app/big.kts"
  (ulimit -f 1; "$driver" --app-dir "$app" --seed 1 "$app/big.kts") > "$app/big.out" 2>&1
  local rc=$?
  [ $rc = 0 ] || { cat "$app/big.out"; fail "size limit: the driver ended with $rc"; }
  grep -q '予期せぬエラー(61)' "$app/big.out" || { cat "$app/big.out"; fail "size limit: not reported"; }
  [ "$(sums "$app/Characters")" = "$before" ] || fail "size limit: character changed"
  (ulimit -f 1; "$exporter" --format pdf -o "$app/out.pdf" "$app/Characters/KTC01-01.ktc") 2> "$app/exp.err"
  rc=$?
  [ $rc = 1 ] || fail "size limit: ktcmt-export exit $rc (a signal is >128)"
  [ -e "$app/out.pdf" ] && fail "size limit: a partial PDF was left"
  ls -A "$app" | grep -q '^\.out' && fail "size limit: a temporary file was left"
  echo "ok: size limit"
}

# ---------------------------------------------------------------- read-only as nobody
case_read_only() {
  local app=$work/ro
  make_app "$app"
  # The third character misnumbered and misnamed: the pass would rename it.
  mv "$app/Characters/KTC01-03.ktc" "$app/Characters/KTC01-05.ktc"
  chmod 755 "$work" "$app" "$app/Characters"
  chmod 644 "$app"/Characters/*.ktc
  if ! setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    skip "read-only: cannot run as nobody here"
    return
  fi
  local as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  "${as_nobody[@]}" test -x "$driver" || { skip "read-only: the build is not reachable for nobody"; return; }
  local before; before=$(sums "$app/Characters")
  cat > "$app/ro.kts" <<'KTS'
# The pass: each file's number, and the rename, once per file.
answer no no no
click MDIFormKT.MenuCharaList
select FormTextSheet.ListC 1
click FormTextSheet.CommandC
type FormBase.TextChara(0) 変えた
type FormBase.TextID 1
key FormBase.TextID enter
expect Chara.CharaNo 1
select FormTextSheet.ListC 0
answer no
click FormTextSheet.CommandW
select FormTextSheet.ListC 0
answer no
click FormTextSheet.CommandC
KTS
  chmod 644 "$app/ro.kts"
  (cd / && HOME=/tmp "${as_nobody[@]}" "$driver" --app-dir "$app" --seed 2 "$app/ro.kts") > "$app/ro.out" 2>&1 || { cat "$app/ro.out"; fail "read-only: driver"; }
  [ "$(sums "$app/Characters")" = "$before" ] || fail "read-only: files changed"
  grep -q '書き込み権限がありません' "$app/ro.out" || { cat "$app/ro.out"; fail "read-only: no permission message"; }
  grep -q 'パスが無効' "$app/ro.out" && { cat "$app/ro.out"; fail "read-only: reported as a bad path"; }
  # One prompt per file and failure: the rename is asked about once.
  # The passes ask about each file once; 上書 and 保存 once each.
  [ "$(grep -c 'KTC01-05.ktc)の書き込み' "$app/ro.out")" = 1 ] || { cat "$app/ro.out"; fail "read-only: repeated prompts"; }
  [ "$(grep -c 'msgbox' "$app/ro.out")" = 5 ] || { cat "$app/ro.out"; fail "read-only: not one prompt per file and step"; }
  grep -q '(52)' "$app/ro.out" && { cat "$app/ro.out"; fail "read-only: a follow-on prompt"; }
  echo "ok: read-only"
}

# ---------------------------------------------------------------- entries that are no files
peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
case_no_files() {
  local d=$work/odd
  mkdir -p "$d"
  ln -s /dev/zero "$d/zero.ktc"
  truncate -s 3G "$d/sparse.ktc"
  mkfifo "$d/fifo.ktc"
  local rc
  timeout 20 "$exporter" --format piece "$d/zero.ktc" > /dev/null 2> "$d/zero.err"; rc=$?
  [ $rc = 1 ] || fail "/dev/zero: exit $rc"
  timeout 20 "$exporter" --format piece "$d/fifo.ktc" > /dev/null 2> "$d/fifo.err"; rc=$?
  [ $rc = 1 ] || fail "FIFO: exit $rc (124 is a hang)"
  timeout 60 "$exporter" --format piece "$d/sparse.ktc" > "$d/sparse.json" 2> "$d/sparse.err"; rc=$?
  [ $rc = 0 ] || { cat "$d/sparse.err"; fail "sparse file: exit $rc"; }
  if [ -x /usr/bin/time ]; then
    echo "peak memory: ktcmt-export /dev/zero link $(peak_kb "$exporter" --format piece "$d/zero.ktc") KB," \
         "3 GB sparse file $(peak_kb "$exporter" --format piece "$d/sparse.ktc") KB"
  fi
  # The same entries in the characters folder: the list opens, each is a
  # file error, nothing hangs, memory stays small.
  local app=$work/oddapp
  mkdir -p "$app/Characters/Portraits"
  ln -s /dev/zero "$app/Characters/KTC01-01.ktc"
  truncate -s 3G "$app/Characters/KTC01-02.ktc"
  mkfifo "$app/Characters/KTC01-03.ktc"
  printf 'answer no no no no no no\nclick MDIFormKT.MenuCharaList\nprint FormTextSheet.ListC.count\n' > "$app/odd.kts"
  timeout 60 "$driver" --app-dir "$app" --seed 1 "$app/odd.kts" > "$app/odd.out" 2>&1; rc=$?
  [ $rc = 0 ] || { cat "$app/odd.out"; fail "no-file entries in the folder: driver exit $rc"; }
  [ "$(stat -c %s "$app/Characters/KTC01-02.ktc")" = $((3 << 30)) ] || fail "sparse file changed size"
  if [ -x /usr/bin/time ]; then
    echo "peak memory: the program listing a folder with a /dev/zero link, a 3 GB sparse file and a FIFO" \
         "$(peak_kb timeout 60 "$driver" --app-dir "$app" --seed 1 "$app/odd.kts") KB"
  fi
  echo "ok: entries that are no files"
}

# ---------------------------------------------------------------- outputs onto links and characters
case_output_targets() {
  local app=$work/out
  make_app "$app"
  local c=$app/Characters
  local before; before=$(sums "$c")
  ln -s "$c/KTC01-01.ktc" "$app/link.txt"
  "$exporter" --format text -o "$app/link.txt" "$c/KTC01-02.ktc" 2> "$app/e1" && fail "-o onto a link: exit 0"
  [ -L "$app/link.txt" ] || fail "-o onto a link: the link was replaced"
  cp "$c/KTC01-03.ktc" "$app/copy.txt"
  "$exporter" --format text -o "$app/copy.txt" "$c/KTC01-02.ktc" 2> "$app/e2" && fail "-o onto a character: exit 0"
  cmp -s "$app/copy.txt" "$c/KTC01-03.ktc" || fail "-o onto a character: replaced"
  ln "$c/KTC01-02.ktc" "$app/hard.txt"
  "$exporter" --format text -o "$app/hard.txt" "$c/KTC01-02.ktc" 2> "$app/e3" && fail "-o onto a hard link of the input: exit 0"
  mkdir -p "$app/dir"
  ln -s "$c/KTC01-01.ktc" "$app/dir/KTC01-01.txt"
  "$exporter" --format text -o "$app/dir" "$c/KTC01-01.ktc" "$c/KTC01-02.ktc" 2> "$app/e4" && fail "folder with a link: exit 0"
  [ -L "$app/dir/KTC01-01.txt" ] || fail "folder with a link: the link was replaced"
  [ -s "$app/dir/KTC01-02.txt" ] || fail "folder with a link: the other file was not exported"
  [ "$(sums "$c")" = "$before" ] || fail "outputs: a character changed"
  echo "ok: output targets"
}

# ---------------------------------------------------------------- folder changed between steps
case_changed_underneath() {
  local app=$work/under
  make_app "$app"
  local c=$app/Characters
  cat > "$app/under.kts" <<'KTS'
click MDIFormKT.MenuCharaList
select FormTextSheet.ListC 2
click FormTextSheet.CommandC
expect Chara.Name ニ
type FormBase.TextChara(0) ニ改
# Another program deletes the first character and renumbers the rest.
sh "rm Characters/KTC01-01.ktc && mv Characters/KTC01-02.ktc Characters/KTC01-01.ktc && mv Characters/KTC01-03.ktc Characters/KTC01-02.ktc"
click FormTextSheet.CommandW
expect Files.Characters KTC01-01.ktc|KTC01-02.ktc
expect Chara.CharaNo 1
select FormTextSheet.ListC 0
readfile Characters/KTC01-01.ktc
expect CharaWork.Name ニ改
readfile Characters/KTC01-02.ktc
expect CharaWork.Name サン
# Selected, then moved: the confirmation names it and only it goes.
select FormTextSheet.ListC 2
expect CharaWork.Name サン
sh "mv Characters/KTC01-02.ktc Characters/KTC01-00.ktc"
answer yes
click FormTextSheet.CommandD
expect App.msgbox "削除の確認|キャラクター（サン）のデータを削除します。\rよろしいですね？|yesno|information"
expect Files.Characters KTC01-01.ktc
readfile Characters/KTC01-01.ktc
expect CharaWork.Name ニ改
# The edited character's file replaced by another: 上書 saves a new one.
sh "rm Characters/KTC01-01.ktc && cp Characters/../make-other.ktc Characters/KTC01-01.ktc"
click FormTextSheet.CommandW
expect Files.Characters KTC01-01.ktc|KTC01-02.ktc
readfile Characters/KTC01-01.ktc
expect CharaWork.Name 他人
readfile Characters/KTC01-02.ktc
expect CharaWork.Name ニ改
KTS
  cat > "$app/other.kts" <<'KTS'
type FormBase.TextChara(0) 他人
writefile make-other.ktc
KTS
  "$driver" --app-dir "$app" --seed 4 "$app/other.kts" > /dev/null || fail "changed underneath: setup"
  "$driver" --app-dir "$app" --seed 4 "$app/under.kts" > "$app/under.out" 2>&1 || { cat "$app/under.out"; fail "changed underneath"; }
  echo "ok: changed underneath"
}

# ---------------------------------------------------------------- two copies at once
case_two_copies() {
  local runs=${KTCMT_FAULT_RUNS:-6}
  local app=$work/two
  for r in $(seq "$runs"); do
    rm -rf "$app"
    mkdir -p "$app/Characters/Portraits"
    for who in A B; do
      {
        echo "click MDIFormKT.MenuCharaList"
        for k in 1 2 3 4; do
          echo "type FormBase.TextChara(0) $who$k"
          echo "select FormTextSheet.ListC 0"
          echo "click FormTextSheet.CommandC"
          echo "activate FormTextSheet"
        done
      } > "$app/$who.kts"
    done
    "$driver" --app-dir "$app" --seed $r "$app/A.kts" > "$app/A.out" 2>&1 &
    local pa=$!
    "$driver" --app-dir "$app" --seed $((r + 100)) "$app/B.kts" > "$app/B.out" 2>&1 &
    local pb=$!
    wait $pa || { cat "$app/A.out"; fail "two copies run $r: A"; }
    wait $pb || { cat "$app/B.out"; fail "two copies run $r: B"; }
    # One last pass settles the names; then every file is complete and no
    # character is missing or doubled.
    echo "click MDIFormKT.MenuCharaList" > "$app/C.kts"
    for k in $(seq 1 12); do echo "print FormTextSheet.ListC.item($k)"; done >> "$app/C.kts" 2>/dev/null
    "$driver" --app-dir "$app" --seed 1 "$app/C.kts" > "$app/C.out" 2>&1
    local names; names=$(grep -o '=.*' "$app/C.out" | tr -d '=' | sort | tr '\n' ' ')
    local files; files=$(ls "$app/Characters" | grep -c '\.ktc$')
    [ "$files" = 8 ] || { ls -la "$app/Characters"; cat "$app/C.out"; fail "two copies run $r: $files files"; }
    find "$app/Characters" -name '*.ktc' -size -466c | grep -q . && fail "two copies run $r: a short or empty file"
    [ "$(echo "$names" | tr ' ' '\n' | grep -c .)" = 8 ] || fail "two copies run $r: names $names"
    [ "$(echo "$names" | tr ' ' '\n' | grep . | sort -u | wc -l)" = 8 ] || fail "two copies run $r: doubled $names"
  done
  echo "ok: two copies, $runs runs"
}

case_full_disk
case_size_limit
case_read_only
case_no_files
case_output_targets
case_changed_underneath
case_two_copies
[ $failures = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all file fault cases passed"
