#include "player/ui/message_box_scene.h"

#include "player/core/game.h"
#include "player/core/scene_context.h"
#include "player/ui/message_box_observer.h"

namespace vex {

bool MessageBoxScene::show(SceneContext* context, std::string_view text, std::string_view title,
                           BoxAction action, BoxButtons buttons, int defaultButton) {
  if (context->game->currentScene() == this) return false;
  if (observer_) observer_->messageBoxShown(title, text);
  enter(context);
  actions_[kFirstButton] = action;
  buttonSet_ = buttons;
  if (context->confirmMessages == 0) answer(defaultButton);
  return true;
}

void MessageBoxScene::answer(int index) {
  if (index < kFirstButton || index > kCancel) return;
  const BoxAction action = actions_[index];
  if (action != BoxAction::ExitGame) close();
  perform(action);
}

void MessageBoxScene::perform(BoxAction action) {
  switch (action) {
    case BoxAction::ExitGame:
      game()->shutdown();
      return;
    default:
      // None and unknown values only close the box.  Saving, loading,
      // restarting and the screen mode add their cases with their services.
      return;
  }
}

void MessageBoxScene::onRightClick(std::int32_t, std::int32_t) {
  if (buttonSet_ != BoxButtons::OkOnly) answer(kCancel);
}

void MessageBoxScene::close() { finish(); }

}  // namespace vex
