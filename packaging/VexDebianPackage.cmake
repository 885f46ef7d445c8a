# The Debian package: `cpack --config CPackConfig.cmake` in the build folder
# writes build/package/vex091_VERSION_ARCH.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vex091)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VEX_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese visual novel player and authoring tools")
set(CPACK_PACKAGE_DESCRIPTION
    "VEX-091 plays Japanese text adventures: the story's text typed out in a
message window, pictures shown with screen effects, wave sounds, MIDI music
and CD tracks played from audio files, choices, 96 save slots and skipping of
text already read.
.
The package also holds the authoring tools: sclm2 and razodize compile
scenario text files into the script the player runs, bmp2blp converts BMP
pictures, and vexrun plays a game without a window to check and test it.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VEX_HOMEPAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries the programs link come from dpkg-shlibdeps (libgvc6, whose
# dot layout plugin vexrun's storyboard uses, among them).  SDL2_mixer is
# opened by the player only when a sound first plays, SDL2_image at the
# first picture that needs it, and libwebsockets and libspeechd only when a
# reading aid is switched on, so they are named here, with the fonts and the
# General MIDI soundfont the player looks for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libwebsockets17, libspeechd2, fonts-ipafont-mincho | fonts-noto-cjk, fonts-ipafont-gothic | fonts-noto-cjk, timgm6mb-soundfont | fluid-soundfont-gm")
# Translated interface text takes the fonts fontconfig gives its language:
# DejaVu covers Latin, Cyrillic, Greek, Arabic and Hebrew, WenQuanYi Chinese.
# The speech service itself reads aloud; the player plays on without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dejavu-core | fonts-noto-core, fonts-wqy-microhei | fonts-noto-cjk, speech-dispatcher")

include(CPack)
