#!/usr/bin/env bash
# Builds the player for web pages into build-web/bin (vex091.js, vex091.wasm)
# with Debian's Emscripten: the libraries it links are built once from
# Debian's source packages into build-web/sysroot.
#   scripts/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/web/add-debian-sources.sh
# Debian's emcc runs its JavaScript parts with modules from Debian's node packages.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
((jobs > 8)) && jobs=8
bash scripts/web/build-sysroot.sh build-web/sysroot
emcmake cmake -S . -B build-web -G Ninja -DVEX_TESTS=OFF -DVEX_BENCH=OFF -DVEX_WEB_UNIT_TESTS=ON \
  -DVEX_WEB_SYSROOT="$PWD/build-web/sysroot" >/dev/null
cmake --build build-web -j "$jobs"
