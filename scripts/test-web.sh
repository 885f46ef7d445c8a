#!/usr/bin/env bash
# Builds the web player, packs the demo into build-web/demo-page and plays
# it in headless Chromium against the desktop player's pictures.  Needs the
# desktop build in build/ (scripts/test.sh makes it first).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/package-web.sh --demo build-web/demo-page
work=build-web/web-test
rm -rf "$work"
mkdir -p "$work"
node player/web/tests/web_page.test.js build-web/demo-page build/demo build/bin/vexrun "$work"
