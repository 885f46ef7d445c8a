#!/usr/bin/env bash
# Makes the demo game in GAMEDIR (default: build/demo): its sources, its
# pictures and sounds, and its scenario compiled with the sclm2 of the build
# folder (VEX_BUILD_DIR, default build), which must be built.
#   scripts/make-demo.sh [GAMEDIR]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${VEX_BUILD_DIR:-build}
bin=$(cd "$build_dir/bin" && pwd)
game=${1:-$build_dir/demo}

# The compiler writes next to the sources, so the demo is made in a copy,
# which keeps what the player wrote there last time: its saves, read flags
# and settings.
mkdir -p "$game"
cp examples/demo/*.txt "$game"
python3 examples/make_assets.py "$game"

# Saves belong to the compiled script they were made with, known by its time
# stamp: a script that compiles to the same bytes as before is left in place.
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp examples/demo/*.txt "$staging"
(cd "$staging" && "$bin/sclm2" -o script start.txt scene2.txt)
cmp -s "$staging/script.asm" "$game/script.asm" || cp "$staging"/*.obj "$staging/script.asm" "$game"
