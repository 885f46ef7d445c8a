#!/usr/bin/env bash
# Lets apt-get source fetch from the Debian mirror the machine already uses:
# a deb-src entry beside each deb822 entry of Debian's own archive.
set -euo pipefail

target=/etc/apt/sources.list.d/vex-debian-sources.sources
if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2'; then
  exit 0
fi
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
entries=$(for file in /etc/apt/sources.list.d/*.sources; do
  [[ -f "$file" ]] && awk 'BEGIN{RS=""; ORS="\n\n"} /Types:[^\n]*deb/ && /debian-archive-keyring/' "$file"
done | sed 's/^Types:.*/Types: deb-src/')
if [[ -z "$entries" ]] && [[ -f /etc/apt/sources.list ]]; then
  entries=$(grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /')
  target=/etc/apt/sources.list.d/vex-debian-sources.list
fi
echo "$entries" | "${sudo_cmd[@]}" tee "$target" >/dev/null
"${sudo_cmd[@]}" apt-get update -q >/dev/null
