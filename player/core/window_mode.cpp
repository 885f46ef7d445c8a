/*
 * Moves the player between a window and full screen and keeps the display, the menu's check marks,
 * the attached menu bar and the saved window position in step. The position is saved before the
 * display changes and applied again after the display is restored. displayChanged_ records that
 * the display still has to be given back, which the destructor does if nothing else has. The
 * window's size follows a separate path, in which a remembered area too big for the desktop is set
 * aside while a whole multiple stands in. Without a display, sizes fall back to ×1 and full screen
 * is refused.
 */
#include "player/core/window_mode.h"

#include "player/platform/menu_bar.h"
#include "player/platform/message.h"

namespace vex {

namespace {

bool fitsInto(Size area, Size room) { return area.width <= room.width && area.height <= room.height; }

Size timesPicture(Size picture, int scale) { return {picture.width * scale, picture.height * scale}; }

}  // namespace

// Tries the next multiple until one fails. For 640 × 480 in a room of 1920 × 1000, ×2 (1280 × 960)
// fits and ×3 (1920 × 1440) does not, so the answer is 2. ×1 is not tested, so a smaller room
// still gives 1.
int WindowMode::windowSizesThatFit(const Display* display, Size picture) {
  if (!display) return 1;
  const Size room = display->largestWindowArea();
  int sizes = 1;
  while (sizes < MenuModel::kMostWindowSizes && fitsInto(timesPicture(picture, sizes + 1), room)) ++sizes;
  return sizes;
}

WindowMode::WindowMode(Display* display, MenuModel& menu) : display_(display), menu_(menu) {
  if (display_) desktopMode_ = display_->desktopMode();
}

WindowMode::~WindowMode() { restoreDisplay(); }

// The client size is the unit for scaled(), so this must run before any window size is set or
// restored. A position set earlier with setSavedPosition takes effect here.
void WindowMode::init(std::int32_t width, std::int32_t height) {
  clientWidth_ = width;
  clientHeight_ = height;
  if (display_) display_->moveWindow({savedX_, savedY_});
}

bool WindowMode::enterFullScreen() {
  const Point position = windowPosition();
  // Sixteen bits each, because savedPosition() packs both into one 32-bit value.
  savedX_ = std::int16_t(position.x);
  savedY_ = std::int16_t(position.y);
  if (savedX_ > desktopMode_.width) savedX_ = 0;
  if (savedY_ > desktopMode_.height) savedY_ = 0;
  // On failure the mode flag, check marks and menu bar are still untouched.
  if (!changeDisplay(clientWidth_, clientHeight_)) return false;
  fullScreen_ = true;
  menu_.setChecked(menu_id::FullScreen, true);
  menu_.setChecked(menu_id::Window, false);
  hideMenuBar();
  return true;
}

bool WindowMode::leaveFullScreen() {
  fullScreen_ = false;
  menu_.setChecked(menu_id::Window, true);
  menu_.setChecked(menu_id::FullScreen, false);
  restoreDisplay();
  showMenuBar();
  if (display_) display_->moveWindow({savedX_, savedY_});
  return true;
}

bool WindowMode::toggle() { return fullScreen_ ? leaveFullScreen() : enterFullScreen(); }

bool WindowMode::changeDisplay(std::int32_t width, std::int32_t height) {
  if (!display_) return false;
  const DisplayMode current = display_->desktopMode();
  DisplayMode request{width, height, current.bitsPerPixel, current.refreshRate};
  // A desktop of few colours plays in a true-colour mode when the display lists one.
  if (current.bitsPerPixel <= 16) {
    // The first match wins and brings its own refresh rate.
    for (const DisplayMode& listed : display_->listModes()) {
      if (listed.width == width && listed.height == height &&
          (listed.bitsPerPixel == 32 || listed.bitsPerPixel == 24)) {
        request = listed;
        break;
      }
    }
  }
  if (tryMode(request)) return true;
  // Differs from the first try only if a listed mode replaced the request; that mode's refresh
  // rate stays.
  request.bitsPerPixel = current.bitsPerPixel;
  if (tryMode(request)) return true;
  // No such mode: cover the desktop and scale the picture.
  if (!display_->enterDesktopFullScreen()) return false;
  displayChanged_ = true;
  return true;
}

bool WindowMode::tryMode(const DisplayMode& mode) {
  if (!display_->enterFullScreen(mode)) return false;
  displayChanged_ = true;
  return true;
}

void WindowMode::restoreDisplay() {
  // The flag is set only after a successful call on display_, so past this test the pointer is not
  // null, and a second restore does nothing.
  if (!displayChanged_) return;
  display_->leaveFullScreen();
  displayChanged_ = false;
}

bool WindowMode::showMenuBar() {
  if (menuShown_) return false;
  menuShown_ = true;
  if (menu_.bar()) menu_.bar()->setAttached(true);
  return true;
}

bool WindowMode::hideMenuBar() {
  if (!menuShown_) return false;
  menuShown_ = false;
  if (menu_.bar()) menu_.bar()->setAttached(false);
  return true;
}

void WindowMode::pointerMoved(std::int16_t y) {
  if (!fullScreen_) return;
  if (y <= 0) {
    showMenuBar();
  } else {
    hideMenuBar();
  }
}

void WindowMode::setWindowScale(int scale) {
  if (!display_) return;
  // A size chosen by scale replaces the area kept from an earlier run.
  remembered_.reset();
  display_->setWindowArea(scaled(scale));
  windowAreaChanged(scaled(scale));
  if (fullScreen_) leaveFullScreen();
}

// Only an exact multiple gets a mark: with a 640 × 480 client, 1280 × 960 checks ×2, while 1000 ×
// 700 clears them all.
void WindowMode::windowAreaChanged(Size area) {
  for (int scale = 1; scale <= MenuModel::kMostWindowSizes; ++scale)
    menu_.setChecked(MenuModel::windowSizeId(scale), area == scaled(scale));
}

void WindowMode::setScaling(Scaling scaling) {
  scaling_ = scaling;
  if (display_) display_->setScaling(scaling);
  for (const Scaling each : {Scaling::Integer, Scaling::SharpBilinear, Scaling::Smooth})
    menu_.setChecked(MenuModel::scalingId(each), each == scaling);
}

void WindowMode::restoreWindowLook(const WindowLook& look) {
  setScaling(look.scaling);
  const Size area = look.area;
  if (!display_) {
    windowAreaChanged(scaled(1));
    return;
  }
  const Size room = display_->largestWindowArea();
  // An area smaller than the picture in either direction is refused as well as one too large. With
  // room for 1920 × 1000, a remembered 1920 × 1440 becomes 1280 × 960.
  const bool fits = area.width >= clientWidth_ && area.height >= clientHeight_ && fitsInto(area, room);
  Size taken = area;
  remembered_.reset();
  if (!fits) {
    int scale = 1;
    while (scale < MenuModel::kMostWindowSizes && fitsInto(scaled(scale + 1), room)) ++scale;
    taken = scaled(scale);
    remembered_ = area;
    standIn_ = taken;
  }
  display_->setWindowArea(taken);
  windowAreaChanged(taken);
}

Size WindowMode::windowArea() const { return display_ ? display_->windowArea() : scaled(1); }

WindowLook WindowMode::windowLook() const {
  const Size area = windowArea();
  if (remembered_ && area == standIn_) return {*remembered_, scaling_};
  return {area, scaling_};
}

std::uint32_t WindowMode::savedPosition() const { return packPosition(savedX_, savedY_); }

void WindowMode::setSavedPosition(std::uint32_t packed) {
  savedX_ = lowSigned(packed);
  savedY_ = highSigned(packed);
}

Point WindowMode::windowPosition() const {
  if (fullScreen_ || !display_) return {savedX_, savedY_};
  return display_->windowPosition();
}

void WindowMode::moveWindow(Point topLeft) {
  savedX_ = std::int16_t(topLeft.x);
  savedY_ = std::int16_t(topLeft.y);
  if (display_ && !fullScreen_) display_->moveWindow(topLeft);
}

}  // namespace vex
