/*
 * Stores the script's text in a ring of pages and shows earlier ones in the message window.
 * Writing moves currentPage_, while paging moves only viewPage_ and leaves the stored text alone.
 * Outside the backlog the two are equal, which enter relies on to start from the newest finished
 * page. Closing restores that equality, the window's main renderer and the live page.
 */
#include "player/message/backlog_scene.h"

#include "player/host/scene_host.h"
#include "player/message/message_window.h"
#include "player/message/quick_button_bar.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"

namespace vex {

// Each page is kept twice: joined for drawing the original, and as separate parts for
// drawTranslatedParts. A part ends at the first NUL, if there is one.
void BacklogScene::appendText(std::string_view text) {
  pages_[std::size_t(currentPage_)].append(text);
  parts_[std::size_t(currentPage_)].emplace_back(text.substr(0, text.find('\0')));
}

void BacklogScene::control(int code) {
  if (code != PageText::kNewPageCode) {
    pages_[std::size_t(currentPage_)].control(code);
    if (code == PageText::kNewLineCode) parts_[std::size_t(currentPage_)].emplace_back("\n");
    return;
  }
  // After page 79 comes page 0 again. filledPages_ counts page breaks and stops at 80; from then
  // on every slot but the current one holds an earlier page, so 79 can be read back.
  currentPage_ = (currentPage_ + 1) % kPageCount;
  viewPage_ = currentPage_;
  if (filledPages_ < kPageCount) ++filledPages_;
  pages_[std::size_t(currentPage_)].clear();
  parts_[std::size_t(currentPage_)].clear();
}

void BacklogScene::clear() {
  for (PageText& page : pages_) page.clear();
  for (std::vector<std::string>& parts : parts_) parts.clear();
  currentPage_ = 0;
  filledPages_ = 0;
  viewPage_ = 0;
}

void BacklogScene::enter() {
  Scene::enter();
  if (filledPages_ == 0) {
    finish();
    return;
  }
  // Chosen before back() draws, so that the first page already appears in the backlog's colours.
  window_.useRenderer(MessageWindow::RendererChoice::Backlog);
  host().refreshPointer();
  back();
}

// Before the oldest page there is nothing: until the ring has wrapped that
// is page 0, afterwards the page right after the current one.
void BacklogScene::back() {
  if (--viewPage_ < 0) {
    if (filledPages_ != kPageCount) {
      viewPage_ = 0;
      return;
    }
    viewPage_ = kPageCount - 1;
  }
  // After the wrap, with page 5 current, page 6 is the oldest: stepping back from it gives 5,
  // which is put back to 6 without redrawing.
  if (viewPage_ == currentPage_) {
    viewPage_ = (viewPage_ + 1) % kPageCount;
    return;
  }
  showViewPage();
}

void BacklogScene::forward() {
  // Until the wrap filledPages_ equals currentPage_, so reaching it means the newest page was
  // passed. After the wrap it is 80 and only the index starts over: with page 5 current, 79 goes
  // on to 0, and 4 goes to 5, which closes.
  if (++viewPage_ == filledPages_) {
    if (filledPages_ != kPageCount) {
      close();
      return;
    }
    viewPage_ = 0;
  }
  if (viewPage_ == currentPage_) {
    close();
    return;
  }
  showViewPage();
}

void BacklogScene::close() {
  viewPage_ = currentPage_;
  window_.newPage();
  window_.useRenderer(MessageWindow::RendererChoice::Main);
  window_.redrawPage();
  finish();
  host().flushInput();
}

void BacklogScene::showViewPage() {
  window_.newPage();
  if (window_.showsTranslation()) {
    window_.drawTranslatedParts(parts_[std::size_t(viewPage_)]);
    return;
  }
  window_.drawText(pages_[std::size_t(viewPage_)].view());
}

void BacklogScene::onLeftClick(std::int32_t, std::int32_t) {
  switch (window_.backlogBar().hoveredCommand()) {
    case quick_command::Backlog:
      back();
      return;
    case quick_command::Forward:
      forward();
      return;
    default:
      close();
  }
}

void BacklogScene::onRightClick(std::int32_t, std::int32_t) { close(); }

void BacklogScene::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  switch (virtualKey) {
    case vk::Escape:
    case vk::Numpad0:
      close();
      return;
    case vk::PageUp:
    case vk::Left:
    case vk::Up:
    case vk::Numpad4:
    case vk::Numpad8:
      back();
      return;
    case vk::PageDown:
    case vk::Right:
    case vk::Down:
    case vk::Numpad2:
    case vk::Numpad6:
      forward();
      return;
    default:
      return;
  }
}

// The click wait under the backlog hears the same press and ends its wait.
void BacklogScene::onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) {
  if (virtualKey != vk::Control) return;
  // Closing comes first, so the page is back on the screen before the scene below reacts to the
  // key.
  close();
  if (Scene* below = previous()) below->onKeyDown(virtualKey, x, y);
}

void BacklogScene::onMouseMove(std::uint32_t position) { window_.backlogBar().pointerHover(position); }

void BacklogScene::onMouseWheel(std::uint32_t wheel) {
  // Compared for equality below: a delta other than exactly one notch does not page.
  const std::int16_t delta = highSigned(wheel);
  if (delta == kWheelNotch) back();
  if (delta == -kWheelNotch) forward();
}

}  // namespace vex
