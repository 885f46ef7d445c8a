#!/usr/bin/env bash
# A fault campaign against the player's state files, for a developer to run by
# hand (it takes a minute or two; CI does not run it). On a copy of the demo
# game it plays vexrun --write-state with:
#   - damaged copies of each state file: every truncation, random bit flips,
#     and the file replaced by a looping link, a dangling link, a link to a
#     FIFO, a FIFO, a device, a folder or a file without permissions; each
#     run loads the damaged file the way a player would reach it;
#   - kills (SIGKILL) at random moments of a run that saves, after which every
#     state file must be its whole old or whole new version, and the next
#     start must remove the temporaries left behind;
#   - saves under file-size limits, which must end in "保存成功" or "保存失敗".
# The state files include the window size file, which vexrun reads at start
# as the player does but never writes. The runs use the AddressSanitizer and
# UBSan build of scripts/test.sh --sanitize, set to abort on their first
# report, so that a report counts as a crash rather than as a fatal box.
# It prints counts and exits 1 if any run crashed, hung, made a sanitizer
# report or ended in a script error, or a file was torn.
#   scripts/fault-campaign.sh [FLIPS] [KILLS]   (default 20 flips a file, 100 kills)
#   VEX_BUILD_DIR=build-mine scripts/fault-campaign.sh   uses another build folder, as it is configured
set -euo pipefail
cd "$(dirname "$0")/.."
flips=${1:-20}
kills=${2:-100}
build_dir=${VEX_BUILD_DIR:-build-sanitize}

if [[ -z ${VEX_BUILD_DIR:-} ]]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DVEX_SANITIZE=ON \
    -DVEX_BENCH=OFF >/dev/null
fi
cmake --build "$build_dir" --target vexrun sclm2 >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
bin=$(cd "$build_dir/bin" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT

# The demo game, and the state files of one play that saves to slot 3.
good=$work/good
mkdir -p "$good"
cp examples/demo/*.txt "$good"
python3 examples/make_assets.py "$good" >/dev/null
(cd "$good" && "$bin/sclm2" -o script start.txt scene2.txt >/dev/null)
inputs=$work/inputs
mkdir -p "$inputs"
# The title menu's first row, the first page, then the system menu's save row and slot 3.
printf 'key Down\nkey Return\nclick\nright\nkey Down\nkey Return\nkey Down\nkey Down\nkey Down\nkey Return\nkey Escape\nkey Escape\n' \
  >"$inputs/save"
# The title menu's continue row, then the first filled slot; or the automatic save at the menu's foot.
printf 'key Down\nkey Down\nkey Return\nkey Down\nkey Return\nkey Escape\nkey Escape\n' >"$inputs/load-slot"
printf 'key Down\nkey Down\nkey Return\nkey Up\nkey Return\nkey Escape\nkey Escape\n' >"$inputs/load-auto"
# The first page, then the system menu's "タイトルに戻る".
printf 'key Down\nkey Return\nclick\nright\nkey Down\nkey Down\nkey Down\nkey Return\nkey Escape\nkey Escape\n' \
  >"$inputs/return-to-title"
"$bin/vexrun" --write-state --input "$inputs/save" "$good" >/dev/null
# The window size a player's window left: "VXWSIZE1", 1280 x 960.
printf 'VXWSIZE1\x00\x05\x00\x00\xc0\x03\x00\x00' >"$good/Savedata/WindowSize.dat"

state_files=(Savedata/system.dat Savedata/WindowSize.dat Savedata/Yonda.dat Savedata/AutoSave.dat Savedata/Title.dat
  save_03.dat)
declare -A counts=()
count() { counts[$1]=$((${counts[$1]:-0} + 1)); }
faults=0
fault() {
  count "$1"
  faults=$((faults + 1))
  echo "FAULT: $1: $2"
}

# Plays `input` on `game`, counts how it ended; `what` names the case.
play() {
  local game=$1 input=$2 what=$3 status=0
  timeout 20 "$bin/vexrun" --write-state --input "$inputs/$input" "$game" >"$work/out" 2>&1 || status=$?
  count runs
  case $status in
    0) count "exit 0" ;;
    1) count "exit 1 (fatal box)" ;;
    2) count "stalled at a menu" ;;
    124) fault hangs "$what" ;;
    *)
      if ((status > 128)); then
        fault "crashes (signal $((status - 128)))" "$what"
      else
        count "exit $status"
      fi
      ;;
  esac
  if grep -q 'スクリプトエラー' "$work/out"; then fault "script errors" "$what"; fi
  if grep -qE '^==[0-9]+==ERROR|runtime error:' "$work/out"; then fault "sanitizer reports" "$what"; fi
  if grep -qE 'box "(ロード失敗|読み込み失敗)"' "$work/out"; then count "loads refused"; fi
  if grep -q 'box "保存失敗"' "$work/out"; then count "saves failed"; fi
  return 0
}

# The game's pictures and sounds as links, its state files as copies.
fresh_copy() {
  rm -rf "$work/game"
  cp -as "$good" "$work/game"
  local file
  for file in "${state_files[@]}"; do
    rm "$work/game/$file"
    cp "$good/$file" "$work/game/$file"
  done
}

# The input that reaches each state file's reader.
declare -A reader=(
  [Savedata/system.dat]=load-slot [Savedata/WindowSize.dat]=load-slot [Savedata/Yonda.dat]=load-slot
  [save_03.dat]=load-slot
  [Savedata/AutoSave.dat]=load-auto [Savedata/Title.dat]=return-to-title
)

flip_bit() {
  python3 - "$1" <<'EOF'
import random, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
if data:
    bit = random.randrange(len(data) * 8)
    data[bit // 8] ^= 1 << (bit % 8)
open(path, 'wb').write(data)
EOF
}

echo "damaged state files..."
for file in "${!reader[@]}"; do
  size=$(stat -c %s "$good/$file")
  for ((length = 0; length < size; ++length)); do
    fresh_copy
    truncate -s "$length" "$work/game/$file"
    play "$work/game" "${reader[$file]}" "$file cut to $length bytes"
  done
  for ((i = 0; i < flips; ++i)); do
    fresh_copy
    flip_bit "$work/game/$file"
    play "$work/game" "${reader[$file]}" "$file with a flipped bit"
  done
  for kind in looping-link dangling-link link-to-fifo fifo device folder no-permissions; do
    fresh_copy
    target=$work/game/$file
    rm -f "$target"
    case $kind in
      looping-link) ln -s "$(basename "$target")" "$target" ;;
      dangling-link) ln -s missing.dat "$target" ;;
      link-to-fifo) mkfifo "$target.fifo" && ln -s "$(basename "$target").fifo" "$target" ;;
      fifo) mkfifo "$target" ;;
      device) ln -s /dev/zero "$target" ;;
      folder) mkdir "$target" ;;
      no-permissions) cp "$good/$file" "$target" && chmod 000 "$target" ;;
    esac
    play "$work/game" "${reader[$file]}" "$file as $kind"
  done
done
if [[ $(id -u) -ne 0 ]]; then
  fresh_copy
  chmod 000 "$work/game/Savedata"
  play "$work/game" load-slot "an unsearchable save folder"
  chmod 755 "$work/game/Savedata"
else
  echo "(running as root: file modes do not stop reads, so the mode cases read the files as usual)"
fi

# The whole files of a state before and after an uninterrupted save.
before=$work/before
after=$work/after
mkdir -p "$before/Savedata" "$after/Savedata"
for file in "${state_files[@]}"; do cp "$good/$file" "$before/$file"; done
fresh_copy
"$bin/vexrun" --write-state --input "$inputs/save" "$work/game" >/dev/null
for file in "${state_files[@]}"; do cp "$work/game/$file" "$after/$file"; done
temporaries() { find "$1" -name '.*.??????' | wc -l; }

# Whether a save record is whole: its four strings, numbers and the
# compiled script's time stamp of the good one fill the file exactly.
whole_record() {
  python3 - "$1" "$before/save_03.dat" <<'EOF'
import sys
data, stamp = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read()[-16:]
at = 0
# The title, then script index, place and unit counter, the two pictures, the music.
for fixed in (8, 0, 0, 0):
    if at >= len(data):
        sys.exit(1)
    at += 1 + data[at] + fixed
sys.exit(0 if len(data) == at + 4 + 16 and data.endswith(stamp) else 1)
EOF
}

# Each file whole. The settings, the title state and the slot are written
# once a play: the old or the new version (the window size, never written
# here, is the old). The read flags and the automatic
# save change as the play goes on: the flags keep their size, the automatic
# save is a whole record.
check_whole() {
  local what=$1 file
  for file in "${state_files[@]}"; do
    if [[ ! -e $work/game/$file ]]; then
      fault "torn files" "$what: $file is missing"
    elif [[ $file == Savedata/Yonda.dat ]]; then
      [[ $(stat -c %s "$work/game/$file") == $(stat -c %s "$before/$file") ]] ||
        fault "torn files" "$what: $file has another size"
    elif [[ $file == Savedata/AutoSave.dat ]]; then
      whole_record "$work/game/$file" || fault "torn files" "$what: $file is no whole record"
    else
      cmp -s "$work/game/$file" "$before/$file" || cmp -s "$work/game/$file" "$after/$file" ||
        fault "torn files" "$what: $file is neither version"
    fi
  done
}

echo "kills during saves..."
start=$(date +%s%N)
"$bin/vexrun" --write-state --input "$inputs/save" "$work/game" >/dev/null
run_ns=$(($(date +%s%N) - start))
for ((i = 0; i < kills; ++i)); do
  fresh_copy
  "$bin/vexrun" --write-state --input "$inputs/save" "$work/game" >/dev/null 2>&1 &
  pid=$!
  delay=$((RANDOM * 32768 + RANDOM))
  delay=$((delay % run_ns))
  sleep "$(printf '%d.%09d' $((delay / 1000000000)) $((delay % 1000000000)))"
  if kill -KILL "$pid" 2>/dev/null; then count kills; else count "runs done before the kill"; fi
  wait "$pid" 2>/dev/null || true
  check_whole "kill $i"
  left=$(temporaries "$work/game")
  ((left == 0)) || count "kills that left temporaries"
  play "$work/game" load-slot "the start after kill $i"
  (($(temporaries "$work/game") == 0)) || fault "temporaries kept" "after kill $i"
done

# Limits count 1024-byte blocks: 0 stops every write, 1 none of these files.
echo "saves under file-size limits..."
for limit in 0 1; do
  fresh_copy
  # Through a pipe, which the limit does not stop as it would a file.
  set +e
  (ulimit -f "$limit" && exec timeout 20 "$bin/vexrun" --write-state --input "$inputs/save" "$work/game") \
    2>/dev/null | cat >"$work/out"
  status=${PIPESTATUS[0]}
  set -e
  count "limited saves"
  ((status == 0)) || fault "limited saves that did not exit 0" "limit $limit: status $status"
  grep -qE 'box "(保存成功|保存失敗)"' "$work/out" || fault "limited saves without a box" "limit $limit"
  if grep -q 'box "保存失敗"' "$work/out"; then count "saves failed"; fi
  check_whole "file-size limit $limit"
done

echo
printf '%s\n' "${!counts[@]}" | sort | while read -r key; do printf '%8d  %s\n' "${counts[$key]}" "$key"; done
echo
if ((faults > 0)); then
  echo "$faults faults"
  exit 1
fi
echo "no faults"
