#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing need.
# Idempotent: packages already present are not touched, so a second run is instant.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libgif-dev
  libfreetype-dev libfontconfig-dev libharfbuzz-dev libicu-dev
  fonts-ipafont-mincho fonts-ipafont-gothic
  fonts-dejavu-core fonts-wqy-microhei
  timgm6mb-soundfont
  qt6-base-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libgraphviz-dev
  xvfb openbox xdotool x11-apps x11-utils imagemagick libx11-dev libxext-dev
  weston
  clang libclang-rt-14-dev
  python3
  dpkg-dev lintian desktop-file-utils appstream librsvg2-bin groff-base
  chromium gettext libgettextpo-dev
  libwebsockets-dev libspeechd-dev speech-dispatcher xclip
  emscripten fonttools freepats flac
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
