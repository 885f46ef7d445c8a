# The player for a web page, built with Emscripten against the libraries of
# scripts/web/build-sysroot.sh (VEX_WEB_SYSROOT).  The same libraries as the
# desktop player's, with these seams:
#   - fonts at fixed places instead of fontconfig's       platform/web/fixed_font_resolver.cpp
#   - SDL2_image and SDL2_mixer linked in, not loaded      platform/web/static_*_library.cpp
#   - no X server                                          platform/web/no_x11.cpp
#   - CD tracks decoded on the page's one thread           platform/web/deferred_track_decoder.cpp
#   - MIDI through Timidity, not FluidSynth                platform/web/timidity_general_midi.cpp
#   - the gamepad the browser shows once it is used, read
#     once a frame, instead of the joystick shown at start platform/web/browser_gamepad.cpp
#   - the interface in its original Japanese, without the
#     layout engine of translated text (HarfBuzz, ICU)     platform/web/original_interface_text.cpp
#   - the game in its original text, without the
#     translations' PO reader (libgettextpo)               platform/web/original_game_text.cpp
#   - no single-instance lock, the loop driven by the browser, files kept in IndexedDB   web/

set(web ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
set(sysroot ${VEX_WEB_SYSROOT})
foreach(name freetype SDL2 SDL2_image SDL2_mixer gif png16 z)
  add_library(web_${name} STATIC IMPORTED)
  set_target_properties(web_${name} PROPERTIES IMPORTED_LOCATION ${sysroot}/lib/lib${name}.a)
  target_include_directories(web_${name} INTERFACE ${sysroot}/include ${sysroot}/include/SDL2
                                                   ${sysroot}/include/freetype2)
endforeach()
target_link_libraries(web_freetype INTERFACE web_z)
target_link_libraries(web_SDL2_image INTERFACE web_SDL2 web_png16 web_z)
target_link_libraries(web_SDL2_mixer INTERFACE web_SDL2)

vex_library(vexseam FOLDERS platform LINK vexcommon)
vex_library(vexgraphics FOLDERS ${graphics_folders}
            EXCLUDE graphics/fonts/font_resolver.cpp graphics/text/paragraph_layouter.cpp graphics/text/run_shaper.cpp
                    graphics/text/text_breaks.cpp graphics/text/utf16_paragraph.cpp
            SOURCES ${web}/fixed_font_resolver.cpp ${web}/original_interface_text.cpp LINK vexseam web_freetype)
vex_library(vexaudio FOLDERS audio LINK vexseam)
vex_library(vexplayer FOLDERS state host core script message ui persist widgets locale
            SOURCES ${web}/original_game_text.cpp LINK vexgraphics vexaudio)
vex_library(vexplatform_image FOLDERS platform/sdl_image EXCLUDE platform/sdl_image/sdl_image_library.cpp
            SOURCES ${web}/static_image_library.cpp LINK vexseam web_SDL2_image web_gif)
vex_library(vexplatform_sdl FOLDERS platform/sdl platform/sdl/audio platform/sdl/input
            EXCLUDE platform/sdl/x11_pointer.cpp platform/sdl/x11_window.cpp
                    platform/sdl/window_manager_full_screen.cpp platform/sdl/single_instance_lock.cpp
                    platform/sdl/audio/sdl_mixer_library.cpp platform/sdl/audio/sdl_audio_track_decoder.cpp
                    platform/sdl/audio/general_midi.cpp platform/sdl/input/sdl_joystick_polling.cpp
            SOURCES ${web}/no_x11.cpp ${web}/static_mixer_library.cpp ${web}/deferred_track_decoder.cpp
                    ${web}/timidity_general_midi.cpp ${web}/browser_gamepad.cpp ${web}/browser_frame.cpp
            LINK vexseam vexgraphics vexplatform_image web_SDL2_mixer web_SDL2)

file(GLOB web_main_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp)
add_executable(vex091 ${web_main_sources})
target_link_libraries(vex091 PRIVATE vexplayer vexplatform_sdl)
set_target_properties(vex091 PROPERTIES SUFFIX .js)
target_link_options(vex091 PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  # What SDL2's audio code calls in Emscripten's JavaScript library (a file:
  # the names begin with a dollar sign, which no shell quoting keeps).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_library_functions.txt
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/web_page.js")
set_property(TARGET vex091 APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/web_page.js)

# The unit tests that mean something in a page's C library run under Node:
# the common code (CP932 from tables, file names, the compiled script),
# with the host's files through NODERAWFS.  Built on demand: scripts/test-web.sh
# builds and runs them.
if(VEX_WEB_UNIT_TESTS)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  file(GLOB common_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/common/tests/*.cpp)
  add_executable(test_common_web EXCLUDE_FROM_ALL ${common_tests})
  target_link_libraries(test_common_web PRIVATE vexcommon gtest gmock gtest_main)
  target_compile_definitions(test_common_web PRIVATE VEX_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/common/tests/data")
  target_link_options(test_common_web PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
endif()
