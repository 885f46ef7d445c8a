#!/usr/bin/env bash
# Builds the libraries the web player links (zlib, libpng, FreeType, giflib,
# SDL2, SDL2_image, SDL2_mixer) from Debian's source packages with Emscripten,
# as static libraries under one prefix.
#   scripts/web/build-sysroot.sh PREFIX
# The prefix is built once: a stamp names this script's contents and the
# source versions, and a second run with the same stamp returns at once.
set -euo pipefail

prefix=$(mkdir -p "$1" && cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
packages=(zlib libpng1.6 freetype giflib libsdl2 libsdl2-image libsdl2-mixer)

source_versions() {
  for package in "${packages[@]}"; do
    apt-cache showsrc "$package" 2>/dev/null | sed -n 's/^Version: //p' | head -1
  done
}

stamp="$prefix/.stamp"
wanted=$( (sha256sum "$here/build-sysroot.sh"; source_versions) | sha256sum | cut -d' ' -f1)
if [[ -f "$stamp" && "$(cat "$stamp")" == "$wanted" ]]; then
  exit 0
fi

sources="$prefix/src"
rm -rf "$prefix"
mkdir -p "$sources"
cd "$sources"
for package in "${packages[@]}"; do
  apt-get source -q "$package" >/dev/null
done

jobs=$(nproc)
((jobs > 8)) && jobs=8

# One CMake project: configured for Emscripten, built, installed into the prefix.
cmake_build() {
  local folder=$1
  shift
  emcmake cmake -S "$folder" -B "$folder/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$folder/build-web" -j "$jobs" >/dev/null
  cmake --install "$folder/build-web" >/dev/null
}

source_folder() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# Debian's zlib source leaves out the Windows files its CMake project lists.
(cd "$(source_folder zlib)" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
  emmake make -j "$jobs" install >/dev/null)

cmake_build "$(source_folder libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix"

# Only what TrueType fonts need: the player draws IPA and Noto fonts, and
# every other driver would be downloaded with each page for nothing.
freetype=$(source_folder freetype)
cat >"$freetype/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
cmake_build "$freetype" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=ON

# giflib has only a Makefile that builds shared libraries and tools: its
# library sources are compiled directly.
gif=$(source_folder giflib)
(
  cd "$gif"
  for file in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray; do
    emcc -O2 -c "$file.c" -o "$file.o"
  done
  emar rcs "$prefix/lib/libgif.a" dgif_lib.o egif_lib.o gifalloc.o gif_err.o gif_font.o gif_hash.o \
    openbsd-reallocarray.o
  cp gif_lib.h "$prefix/include/"
)

# SDL's own iconv, not the C library's, which would bring the tables of
# every Chinese, Japanese and Korean encoding into each page.
cmake_build "$(source_folder libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_SYSTEM_ICONV=OFF

cmake_build "$(source_folder libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_QOI=OFF

# MIDI through the built-in Timidity (FluidSynth needs glib, which has no web
# build); Ogg Vorbis, FLAC and MP3 through the built-in single-file decoders.
cmake_build "$(source_folder libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_MIDI_FLUIDSYNTH=OFF -DSDL2MIXER_MIDI_TIMIDITY=ON \
  -DSDL2MIXER_MIDI_NATIVE=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF -DSDL2MIXER_MP3_MPG123=OFF

rm -rf "$sources"
echo "$wanted" >"$stamp"
