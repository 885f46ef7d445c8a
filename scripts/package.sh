#!/usr/bin/env bash
# Installs what is missing, makes the release build (as scripts/test.sh does)
# and writes the Debian package build/package/vex091_VERSION_ARCH.deb.
#   VEX_BUILD_DIR=build-mine scripts/package.sh   builds in another folder
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${VEX_BUILD_DIR:-build}
bash scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir"
(cd "$build_dir" && cpack --config CPackConfig.cmake)
