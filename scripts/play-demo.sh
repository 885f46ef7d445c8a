#!/usr/bin/env bash
# Installs what is missing, builds every program, makes the demo game's
# pictures and sounds, compiles its scenario with sclm2, checks it with
# vexrun --check and opens it in the player.
#   VEX_BUILD_DIR=build-mine scripts/play-demo.sh   builds in another folder
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${VEX_BUILD_DIR:-build}
bash scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target vex091 vexrun sclm2 razodize bmp2blp

bin=$(cd "$build_dir/bin" && pwd)
game="$build_dir/demo"
VEX_BUILD_DIR=$build_dir bash scripts/make-demo.sh "$game"

"$bin/vexrun" --check "$game" || true  # what would be missing is worth a look, not a stop
exec "$bin/vex091" "$game"
