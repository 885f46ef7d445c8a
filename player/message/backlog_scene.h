#pragma once

// The pages said so far, to read again. Every message, line break and page
// break of the script is also written into a ring of 80 pages, and every
// chosen caption ends its page. Opened from a click wait, the scene shows
// one earlier page at a time in the message window, in the backlog's
// colours, and pages back and forward with the bar's "▲" and "▼", the
// arrow keys and the wheel. Paging forward past the newest page, or any
// cancel input, closes it and the current page comes back.

#include "player/host/scene.h"
#include "player/message/page_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class MessageWindow;

class BacklogScene : public Scene {
 public:
  static constexpr int kPageCount = 80;

  // Shows its pages in `window`.
  BacklogScene(SceneHost& host, MessageWindow& window) : Scene(host), window_(window) {}

  // Appends text to the page being written, cut at the page's limit.
  void appendText(std::string_view text);
  // The script's line and page codes: a line feed, or the next page of the
  // ring (whose old text goes).
  void control(int code);
  // Forgets every page.
  void clear();

  // Shows the page before the current one; with no page break yet it
  // finishes at once.
  void enter() override;
  // "▲" pages back, "▼" forward, a click elsewhere closes.
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  void onRightClick(std::int32_t x, std::int32_t y) override;
  // Escape and keypad 0 close; Page Up, Left, Up, keypad 4 and 8 page back;
  // Page Down, Right, Down, keypad 2 and 6 forward.
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Control closes the backlog and is passed on to the scene under it: the
  // click wait it was opened from ends too.
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  void onMouseMove(std::uint32_t position) override;
  // A notch away from the player pages back, toward the player forward.
  void onMouseWheel(std::uint32_t wheel) override;

  const PageText& page(int index) const { return pages_[std::size_t(index)]; }
  int currentPage() const { return currentPage_; }
  int filledPages() const { return filledPages_; }
  int viewPage() const { return viewPage_; }

 private:
  void back();
  void forward();
  void close();
  void showViewPage();

  MessageWindow& window_;
  std::array<PageText, kPageCount> pages_;
  // Each page's messages and line breaks ("\n") apart, to be shown in the
  // language that plays when the page is.
  std::array<std::vector<std::string>, kPageCount> parts_;
  int currentPage_ = 0;
  int filledPages_ = 0;
  int viewPage_ = 0;
};

}  // namespace vex
