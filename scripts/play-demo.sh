#!/usr/bin/env bash
# Installs what is missing, builds, compiles the demo game in examples/demo
# with sclm2 and plays it with the headless runner, which prints every
# instruction and message box.
#   VEX_BUILD_DIR=build-mine scripts/play-demo.sh   builds in another folder
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${VEX_BUILD_DIR:-build}
bash scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target sclm2 vexrun

# The compiler writes next to the sources, so the demo is compiled in a copy.
bin=$(cd "$build_dir/bin" && pwd)
game="$build_dir/demo"
rm -rf "$game"
cp -r examples/demo "$game"
(cd "$game" && "$bin/sclm2" -o script start.txt scene2.txt)
"$bin/vexrun" "$game"
