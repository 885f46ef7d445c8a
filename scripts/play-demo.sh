#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo game's pictures and
# sounds, compiles its scenario with sclm2 and opens it in the player.
#   VEX_BUILD_DIR=build-mine scripts/play-demo.sh   builds in another folder
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${VEX_BUILD_DIR:-build}
bash scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target sclm2 vex091

# The compiler writes next to the sources, so the demo is made in a copy.
bin=$(cd "$build_dir/bin" && pwd)
game="$build_dir/demo"
rm -rf "$game"
cp -r examples/demo "$game"
python3 examples/make_assets.py "$game"
(cd "$game" && "$bin/sclm2" -o script start.txt scene2.txt)
exec "$bin/vex091" "$game"
