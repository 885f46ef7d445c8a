#!/usr/bin/env bash
# Writes po/vex091.pot, the template of the player's own texts, from every
# uiText("...") in the player's sources, then brings each po/LANG.po up to
# date with it (msgmerge) for translators to fill in what is new.
#   scripts/update-pot.sh           the template and the catalogues
#   scripts/update-pot.sh OUTPUT    only the template, written to OUTPUT
# The template has no creation date, so that it changes only with the texts.
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
output=${1:-po/vex091.pot}
mapfile -t sources < <(grep -rl --include='*.cpp' 'uiText(' player | grep -v '/tests/' | sort)
xgettext --language=C++ --from-code=UTF-8 --keyword=uiText --add-comments=TRANSLATORS: \
  --package-name=vex091 --package-version=1.00 --msgid-bugs-address="the vex091 issue tracker" --sort-by-file \
  --output=- "${sources[@]}" |
  sed -e '/^"POT-Creation-Date: /d' >"$output"
if [[ $# -eq 0 ]]; then
  for catalogue in po/*.po; do
    [[ -e "$catalogue" ]] || continue
    msgmerge --quiet --update --backup=none --no-fuzzy-matching "$catalogue" "$output"
  done
fi
