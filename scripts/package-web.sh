#!/usr/bin/env bash
# Packs a game folder into a folder of static files that any web host
# serves: index.html, the player (vex091.js, vex091.wasm), the packed game
# (game.data, game.js) with the files' own times, the fonts cut to the
# characters the game and the player show, and the MIDI instruments its
# MIDI files use.
#   scripts/package-web.sh GAMEDIR OUTDIR
#   scripts/package-web.sh --demo OUTDIR     the demo game, made first
# Then: python3 -m http.server -d OUTDIR, and open http://127.0.0.1:8000/.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# != 2)); then
  sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 64
fi
game=$1
out=$2
bash scripts/build-web.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target sclm2 vexrun >/dev/null
if [[ "$game" == --demo ]]; then
  game=build/demo
  bash scripts/make-demo.sh "$game"
fi
scripts=("$game"/*.asm)
[[ -e "${scripts[0]}" ]] || { echo "package-web.sh: $game: no compiled script (*.asm) in this folder" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bin/sclm2 --decompile "${scripts[0]}" -o "$work/sources" --encoding utf-8 >/dev/null
python3 scripts/web/pack_game.py "$game" "$work/stage" "$work/sources" player

mkdir -p "$work/stage/fonts"
for font in ipafont-mincho/ipam ipafont-gothic/ipag; do
  pyftsubset "/usr/share/fonts/opentype/$font.ttf" --text-file="$work/stage/characters.txt" \
    --output-file="$work/stage/fonts/$(basename "$font").ttf"
done

rm -rf "$out"
mkdir -p "$out"
(cd "$work/stage" && python3 /usr/share/emscripten/tools/file_packager.py "$work/game.data" \
  --preload game@/game fonts@/fonts timidity@/timidity web@/web --js-output="$work/game.js" --no-node >/dev/null)
cp "$work/game.data" "$work/game.js" build-web/bin/vex091.js build-web/bin/vex091.wasm player/web/index.html "$out/"
echo "package-web.sh: $out: $(du -sh "$out" | cut -f1), $(tar -cf - -C "$out" . | gzip -9 | wc -c) bytes compressed"
