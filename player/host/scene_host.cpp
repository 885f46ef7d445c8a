/*
 * Builds the host's shorthand calls from its virtual ones: the whole present reads the current
 * screen size, the one-argument fatal box adds the shared title.
 */
#include "player/host/scene_host.h"

#include "common/sjis.h"
#include "player/locale/ui_text.h"

namespace vex {

namespace {

const Cp932Text kForcedEndTitle = uiText("強制終了");

}  // namespace

void SceneHost::presentAll() {
  const auto [width, height] = screenSize();
  present(0, 0, width, height);
}

void SceneHost::showFatalBox(std::string_view text) { showFatalBox(text, forcedEndTitle()); }

std::string_view SceneHost::forcedEndTitle() { return kForcedEndTitle; }

}  // namespace vex
