#!/usr/bin/env bash
# Takes the screenshots that the AppStream data shows from the demo story,
# as vexrun draws the player's picture, into packaging/screenshots/:
# the title screen, a page of text, the choice and the system menu.
#   VEX_BUILD_DIR=build-mine scripts/take-screenshots.sh   builds in another folder
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${VEX_BUILD_DIR:-build}
bash scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target vexrun sclm2
bin=$(cd "$build_dir/bin" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/demo/*.txt "$work"
python3 examples/make_assets.py "$work" >/dev/null
(cd "$work" && "$bin/sclm2" -o script start.txt scene2.txt >/dev/null)

# Past the title to the third page, where the system menu is opened for its picture.
printf '%s\n' 'key Down' 'key Return' click click right shot 'key Escape' >"$work/input.txt"
"$bin/vexrun" --shots "$work/shots" --input "$work/input.txt" "$work" >/dev/null

shots=$work/shots
out=packaging/screenshots
mkdir -p "$out"
pick() { find "$shots" -name "*-$1.png" | sort | sed -n "${2}p"; }
cp "$(pick title_menu 1)" "$out/title.png"
cp "$(pick click_wait 3)" "$out/message.png"
cp "$(pick choice 1)" "$out/choice.png"
cp "$(pick shot 1)" "$out/system_menu.png"
ls -l "$out"
