#!/usr/bin/env bash
# Builds the web player, packs the demo into build-web/demo-page and plays
# it in headless Chromium against the desktop player's pictures; runs the
# common code's unit tests under Node, in the web's C library.  Needs the
# desktop build in build/ (scripts/test.sh makes it first).
set -euo pipefail
cd "$(dirname "$0")/.."

# Left out under Node, for what a page's file system is not:
#   a FIFO            there are no special files
#   FailedWrite...    no file-size limit (setrlimit) to write past
#   RawShiftJisNames  names are JavaScript strings, never raw bytes: the
#                     packer makes them UTF-8
#   SystemTime...     NODERAWFS sets a file's time in seconds where it is
#                     given milliseconds (the page's own file system keeps
#                     them right, as the reload in the page test shows)
not_in_node=WholeFile.RefusesAnythingButARegularFileWithoutWaiting:AtomicWrite.FailedWriteKeepsTheOldFile
not_in_node+=:RawShiftJisNames.*:SystemTime.ReadsALastWriteTimeInLocalTime

bash scripts/package-web.sh --demo build-web/demo-page
work=build-web/web-test
rm -rf "$work"
mkdir -p "$work"
node player/web/tests/web_page.test.js build-web/demo-page build/demo build/bin/vexrun "$work"

NODE_PATH=/usr/share/nodejs cmake --build build-web --target test_common_web
# Node 20 would fetch the wasm file as a URL, which it cannot.
node --no-experimental-fetch build-web/bin/test_common_web.js --gtest_filter="-$not_in_node" --gtest_brief=1

python3 -m unittest discover -s scripts/web/tests -p "*_test.py"
