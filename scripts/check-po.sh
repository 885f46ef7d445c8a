#!/usr/bin/env bash
# Fails when po/vex091.pot does not hold the texts scripts/update-pot.sh
# finds in the sources (a text added, changed or gone without the template;
# a text that only moved keeps its old place in the template until it is
# made again), when a catalogue lacks a text of the template, or when the
# English one has an untranslated or fuzzy message or does not pass
# msgfmt --check.
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
bash scripts/update-pot.sh "$fresh"
if ! msgcmp --use-untranslated po/vex091.pot "$fresh" || ! msgcmp --use-untranslated "$fresh" po/vex091.pot; then
  echo "po/vex091.pot is stale: run scripts/update-pot.sh" >&2
  exit 1
fi
for catalogue in po/*.po; do
  msgcmp --use-untranslated "$catalogue" po/vex091.pot
done
statistics=$(msgfmt --check --statistics --output-file=/dev/null po/en.po 2>&1)
echo "po/en.po: $statistics"
if [[ "$statistics" == *untranslated* || "$statistics" == *fuzzy* ]]; then
  echo "po/en.po is incomplete" >&2
  exit 1
fi
