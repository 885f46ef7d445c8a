#include "player/platform/sdl/sdl_window.h"

#include "common/sjis.h"
#include "player/platform/sdl/window_manager_full_screen.h"
#include "player/platform/sdl/x11_window.h"

#include <algorithm>
#include <string>

namespace vex {

namespace {

constexpr const char* kInitialTitle = "-VEX- 091";

Rect clip(const Rect& area, std::int32_t width, std::int32_t height) {
  const std::int32_t left = std::max(area.x, 0);
  const std::int32_t top = std::max(area.y, 0);
  const std::int32_t right = std::min(area.right(), width);
  const std::int32_t bottom = std::min(area.bottom(), height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

Rect unite(const Rect& a, const Rect& b) {
  const std::int32_t left = std::min(a.x, b.x);
  const std::int32_t top = std::min(a.y, b.y);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

DisplayMode modeOf(const SDL_DisplayMode& mode) {
  return {mode.w, mode.h, std::int32_t(SDL_BITSPERPIXEL(mode.format)), mode.refresh_rate};
}

}  // namespace

SdlWindow::SdlWindow(MessageQueue& messages) : menuBar_(messages) {
  // The software renderer needs no GPU and starts far faster; SDL's own
  // SDL_RENDER_DRIVER variable still wins over this hint.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // ...and the software renderer's frame goes to the window as it is, not
  // through an OpenGL texture, which SDL would otherwise try first.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const Size client = SdlView::windowedClient(menuBar_.height(), windowArea_);
  window_ = SDL_CreateWindow(kInitialTitle, 0, 0, client.width, client.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window_) return;
  clearWindowOnResize(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return;
  SDL_RendererInfo info{};
  keepsFrame_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, SdlView::kPictureWidth,
                               SdlView::kPictureHeight);
  // Smaller than the picture's own size, the text could not be read.
  SDL_SetWindowMinimumSize(window_, client.width, client.height);
  layout();
  // The game reads keys, never text: an input method must not take them.
  SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
  menuBar_.setItems(nullptr);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::show() {
  // SDL returns once the window is mapped, and without a window manager it
  // gives the window the keyboard itself. A window manager is asked to
  // activate the window, so that keys reach the player before any click.
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  draw();
}

void SdlWindow::present(const FrameView& frame, const Rect& area) {
  const Rect rect = clip(clip(area, frame.width, frame.height), SdlView::kPictureWidth, SdlView::kPictureHeight);
  if (rect.isEmpty() || !texture_) return;
  const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, &target, &pixels, &pitch) != 0) return;
  for (std::int32_t row = 0; row < rect.height; ++row) {
    // The frame is bottom-up blue, green, red; the texture top-down 0x00RRGGBB.
    const std::uint8_t* source =
        frame.pixels + std::ptrdiff_t(frame.height - 1 - (rect.y + row)) * frame.stride + std::ptrdiff_t(rect.x) * 3;
    auto* target_row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + row * pitch);
    for (std::int32_t x = 0; x < rect.width; ++x) {
      target_row[x] = std::uint32_t(source[0]) | std::uint32_t(source[1]) << 8 | std::uint32_t(source[2]) << 16;
      source += 3;
    }
  }
  SDL_UnlockTexture(texture_);
  changed_ = changed_.isEmpty() ? rect : unite(changed_, rect);
}

void SdlWindow::setTitle(std::string_view shiftJisTitle) {
  setUtf8Title(cp932ToUtf8JisRoman(shiftJisTitle).value_or(std::string(kInitialTitle)));
}

void SdlWindow::setUtf8Title(std::string_view utf8Title) {
  const std::string utf8(utf8Title);
  SDL_SetWindowTitle(window_, utf8.c_str());
  setLegacyWindowName(window_, utf8);
}

Rect SdlWindow::bounds() const {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!fullScreen_ && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
    top = left = bottom = right = 0;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Point topLeft = clientFromWindow({-left, -top});
  const Point bottomRight = clientFromWindow({width + right, height + bottom});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

int SdlWindow::displayIndex() const { return std::max(SDL_GetWindowDisplayIndex(window_), 0); }

DisplayMode SdlWindow::desktopMode() const {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(displayIndex(), &mode) != 0) return {};
  return modeOf(mode);
}

std::vector<DisplayMode> SdlWindow::listModes() const {
  std::vector<DisplayMode> modes;
  const int display = displayIndex();
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(modeOf(mode));
  }
  return modes;
}

bool SdlWindow::enterFullScreen(const DisplayMode& wanted) {
  const int display = displayIndex();
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    DisplayMode listed = modeOf(mode);
    if (wanted.refreshRate == 0) listed.refreshRate = 0;
    if (listed != wanted) continue;
    windowArea_ = windowArea();
    if (SDL_SetWindowDisplayMode(window_, &mode) != 0) return false;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return false;
    fullScreen_ = true;
    layout();
    return true;
  }
  return false;
}

bool SdlWindow::enterDesktopFullScreen() {
  const Size area = windowArea();
  if (windowManagerDoesFullScreen(window_)) {
    // The window manager takes the frame away and the window over the whole
    // monitor, above its panels, and gives the window its place back after.
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
  } else if (!coverDisplay()) {
    return false;
  }
  windowArea_ = area;
  fullScreen_ = true;
  layout();
  return true;
}

bool SdlWindow::coverDisplay() {
  // Without a window manager nobody answers SDL's request for desktop full
  // screen: a borderless window over the whole display does the same.
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(displayIndex(), &bounds) != 0) return false;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  SDL_RaiseWindow(window_);
  return true;
}

void SdlWindow::leaveFullScreen() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowBordered(window_, SDL_TRUE);
  fullScreen_ = false;
  fitWindowedSize();
  layout();
}

void SdlWindow::fitWindowedSize() {
  // A maximised window keeps its size until it is restored.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
  const Size client = SdlView::windowedClient(menuBar_.height(), windowArea_);
  SDL_SetWindowSize(window_, client.width, client.height);
}

Size SdlWindow::windowArea() const {
  if (fullScreen_) return windowArea_;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, std::max(height - menuBar_.height(), 0)};
}

void SdlWindow::setWindowArea(Size area) {
  windowArea_ = area;
  if (!fullScreen_) {
    fitWindowedSize();
    layout();
  }
}

Point SdlWindow::windowPosition() const {
  int x = 0, y = 0, top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = 0;
  return {x - left, y - top};
}

void SdlWindow::moveWindow(Point topLeft) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = 0;
  SDL_SetWindowPosition(window_, topLeft.x + left, topLeft.y + top);
}

void SdlWindow::layout() {
  // The size of what the renderer draws into, which follows the window's
  // once SDL has seen the window's new size.
  int width = 0, height = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
    SDL_GetWindowSize(window_, &width, &height);
  view_ = fullScreen_ ? SdlView::fullScreen(width, height) : SdlView::windowed(menuBar_.height(), {width, height});
  menuBar_.setWidth(view_.barWidth());
  // Nearest at whole multiples keeps every pixel square and sharp; between
  // them it would make some rows and columns of the window wider than others.
  // Full screen keeps the nearest scaling it always had.
  const bool smooth = !fullScreen_ && !view_.scalesByWholeMultiple();
  if (texture_) SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  invalidate();
}

std::optional<Size> SdlWindow::resized() {
  layout();
  if (fullScreen_) return std::nullopt;
  return windowArea();
}

std::int32_t SdlWindow::clientTop() const {
  if (!fullScreen_) return 0;
  return menuBar_.isAttached() ? menuBar_.height() : 0;
}

Point SdlWindow::clientFromWindow(Point window) const {
  const Point picture = view_.toPicture(window);
  return {picture.x, picture.y - clientTop()};
}

Point SdlWindow::windowFromClient(Point client) const {
  return view_.pictureToWindow(Point{client.x, client.y + clientTop()});
}

void SdlWindow::draw() {
  if (!renderer_) return;
  // Smooth scaling blends each pixel with its neighbours, so a part drawn
  // alone would not match the rest at its edges.
  const bool partial = keepsFrame_ && !fullScreen_ && !wholeFrame_ && !menuBar_.needsDraw() && !menuBar_.isOpen() &&
                       view_.scalesByWholeMultiple();
  if (partial) {
    copyPicture(changed_);
  } else {
    drawWhole();
  }
  SDL_RenderPresent(renderer_);
  changed_ = {};
  wholeFrame_ = false;
}

void SdlWindow::drawWhole() {
  // The margins around a scaled picture.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
  SDL_RenderClear(renderer_);
  copyPicture({0, 0, SdlView::kPictureWidth, SdlView::kPictureHeight});
  menuBar_.draw(renderer_, view_);
}

void SdlWindow::copyPicture(const Rect& area) {
  const SDL_Rect source{area.x, area.y, area.width, area.height};
  const Rect target = view_.pictureToWindow(area);
  const SDL_Rect destination{target.x, target.y, target.width, target.height};
  SDL_RenderCopy(renderer_, texture_, &source, &destination);
}

}  // namespace vex
