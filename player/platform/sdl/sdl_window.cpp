#include "player/platform/sdl/sdl_window.h"

#include "common/sjis.h"
#include "player/graphics/pixel_kernels.h"
#include "player/platform/sdl/window_manager_full_screen.h"
#include "player/platform/sdl/x11_window.h"

#include <algorithm>
#include <cstring>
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
  if (!open({0, 0}, client)) return;
  picture_.assign(std::size_t(SdlView::kPictureWidth) * SdlView::kPictureHeight, 0xFF000000u);
  layout();
  // The game reads keys, never text: an input method must not take them.
  SDL_StopTextInput();
}

bool SdlWindow::open(Point position, Size client) {
  window_ = SDL_CreateWindow(kInitialTitle, position.x, position.y, client.width, client.height,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window_) return false;
  madeSize_ = client;
  clearWindowOnResize(window_, true);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return false;
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Smaller than the picture's own size, the text could not be read.
  const Size smallest = SdlView::windowedClient(menuBar_.height(), {SdlView::kPictureWidth, SdlView::kPictureHeight});
  SDL_SetWindowMinimumSize(window_, smallest.width, smallest.height);
  return true;
}

bool SdlWindow::onWayland() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "wayland") == 0;
}

void SdlWindow::openAtCurrentSize() {
  // A Wayland shell places a window once, by the size of its first frame,
  // and the renderer's first frame has the size the window was made with,
  // whatever size was set since: a window sized before it shows is made
  // again at that size, before anything was drawn.
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (Size{width, height} == madeSize_) return;
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  const std::string title = SDL_GetWindowTitle(window_);
  menuBar_.releaseTextures();
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  if (!open({x, y}, {width, height})) return;
  setUtf8Title(title);
  layout();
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
  if (onWayland()) openAtCurrentSize();
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  draw();
}

void SdlWindow::present(const FrameView& frame, const Rect& area) {
  const Rect rect = clip(clip(area, frame.width, frame.height), SdlView::kPictureWidth, SdlView::kPictureHeight);
  if (rect.isEmpty() || picture_.empty()) return;
  for (std::int32_t row = rect.y; row < rect.bottom(); ++row) {
    // The frame is bottom-up blue, green, red; the picture top-down.
    const std::uint8_t* source =
        frame.pixels + std::ptrdiff_t(frame.height - 1 - row) * frame.stride + std::ptrdiff_t(rect.x) * 3;
    packPixels(&picture_[std::size_t(row) * SdlView::kPictureWidth + std::size_t(rect.x)], source,
               std::size_t(rect.width));
  }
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
  // Wayland changes no modes: SDL emulates one by stretching the window to
  // the output, its aspect lost.  Full screen over the desktop scales the
  // picture itself.
  if (onWayland()) return false;
  const int display = displayIndex();
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    DisplayMode listed = modeOf(mode);
    if (wanted.refreshRate == 0) listed.refreshRate = 0;
    if (listed != wanted) continue;
    const Size area = windowArea();
    const bool maximised = isMaximised();
    if (SDL_SetWindowDisplayMode(window_, &mode) != 0) return false;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return false;
    windowArea_ = area;
    maximisedBeforeFullScreen_ = maximised;
    fullScreen_ = true;
    layout();
    return true;
  }
  return false;
}

bool SdlWindow::enterDesktopFullScreen() {
  const Size area = windowArea();
  const bool maximised = isMaximised();
  // Growing, the window keeps showing its last frame until the first one
  // at full size is drawn.
  clearWindowOnResize(window_, false);
  if (windowManagerDoesFullScreen(window_)) {
    // The window manager takes the frame away and the window over the whole
    // monitor, above its panels, and gives the window its place back after.
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return stayInWindow();
  } else if (!coverDisplay()) {
    return stayInWindow();
  }
  windowArea_ = area;
  maximisedBeforeFullScreen_ = maximised;
  fullScreen_ = true;
  layout();
  draw();
  return true;
}

bool SdlWindow::stayInWindow() {
  clearWindowOnResize(window_, true);
  return false;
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
  clearWindowOnResize(window_, true);
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowBordered(window_, SDL_TRUE);
  fullScreen_ = false;
  fitWindowedSize();
  // A window maximised before goes back to being maximised, over the size
  // it returns to when it is restored.
  if (maximisedBeforeFullScreen_) SDL_MaximizeWindow(window_);
  maximisedBeforeFullScreen_ = false;
  // The X server has cleared the window to black at its new size: the bar
  // and the picture replace that at once, before anything else can wait.
  menuBar_.setAttached(true);
  layout();
  draw();
}

bool SdlWindow::takeFocusOnClick() {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0 || windowManagerRuns(window_)) return false;
  return SDL_SetWindowInputFocus(window_) == 0;
}

bool SdlWindow::isMaximised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0; }

void SdlWindow::fitWindowedSize() {
  // A maximised window keeps its size until it is restored.
  if (isMaximised()) SDL_RestoreWindow(window_);
  restoredArea_ = windowArea_;
  const Size client = SdlView::windowedClient(menuBar_.height(), windowArea_);
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const bool grows = client.width > width || client.height > height;
  if (!onWayland() || !grows || (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) == 0) {
    SDL_SetWindowSize(window_, client.width, client.height);
    return;
  }
  // The shell keeps a window where it placed it, by its smaller size: at
  // its new size it could reach past the output.  Shown again, it is
  // placed again.
  SDL_HideWindow(window_);
  SDL_SetWindowSize(window_, client.width, client.height);
  show();
}

Size SdlWindow::windowArea() const {
  if (fullScreen_) return windowArea_;
  if (isMaximised()) return restoredArea_;
  return currentArea();
}

Size SdlWindow::currentArea() const {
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

Size SdlWindow::largestWindowArea() const {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(displayIndex(), &usable) != 0) return {};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  return {usable.w - left - right, usable.h - top - bottom - menuBar_.height()};
}

void SdlWindow::setScaling(Scaling scaling) {
  scaling_ = scaling;
  layout();
}

void SdlWindow::layout() {
  // The size of what the renderer draws into, which follows the window's
  // once SDL has seen the window's new size.
  int width = 0, height = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
    SDL_GetWindowSize(window_, &width, &height);
  view_ = fullScreen_ ? SdlView::fullScreen(width, height, scaling_)
                      : SdlView::windowed(menuBar_.height(), {width, height}, scaling_);
  menuBar_.setWidth(view_.barWidth());
  scaler_ = PictureScaler({SdlView::kPictureWidth, SdlView::kPictureHeight}, view_.pictureSize(), scaling_);
  invalidate();
}

std::optional<Size> SdlWindow::resized() {
  layout();
  if (fullScreen_) return std::nullopt;
  if (!isMaximised()) restoredArea_ = currentArea();
  return currentArea();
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
  if (SDL_Surface* surface = pictureSurface()) {
    drawIntoSurface(surface);
  } else {
    drawWithRenderer();
  }
  changed_ = {};
  wholeFrame_ = false;
}

// In full screen the bar, while it shows, lies over the picture.
bool SdlWindow::drawsWhole() const {
  return wholeFrame_ || menuBar_.needsDraw() || menuBar_.isOpen() || (fullScreen_ && menuBar_.isAttached());
}

SDL_Surface* SdlWindow::pictureSurface() const {
  if (!software_) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || SDL_MUSTLOCK(surface)) return nullptr;
  const std::uint32_t format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

void SdlWindow::drawIntoSurface(SDL_Surface* surface) {
  const Size size = view_.pictureSize();
  if (!drawsWhole()) {
    const Rect area = scaler_.affected(changed_);
    if (area.isEmpty() || !scaleInto(surface, area)) return;
    const Rect picture = view_.pictureToWindow(Rect{0, 0, SdlView::kPictureWidth, SdlView::kPictureHeight});
    const SDL_Rect update{picture.x + area.x, picture.y + area.y, area.width, area.height};
    SDL_UpdateWindowSurfaceRects(window_, &update, 1);
    return;
  }
  // The margins around the picture, then the bar over it.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
  SDL_RenderClear(renderer_);
  SDL_RenderFlush(renderer_);
  scaleInto(surface, {0, 0, size.width, size.height});
  menuBar_.draw(renderer_, view_);
  SDL_RenderFlush(renderer_);
  SDL_UpdateWindowSurface(window_);
}

bool SdlWindow::scaleInto(SDL_Surface* surface, const Rect& area) {
  const Rect picture = view_.pictureToWindow(Rect{0, 0, SdlView::kPictureWidth, SdlView::kPictureHeight});
  if (picture.x < 0 || picture.y < 0 || picture.right() > surface->w || picture.bottom() > surface->h) return false;
  auto* origin = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(picture.y) * surface->pitch +
                 std::ptrdiff_t(picture.x) * 4;
  scaler_.scale(picture_.data(), SdlView::kPictureWidth, reinterpret_cast<std::uint32_t*>(origin),
                std::size_t(surface->pitch / 4), area);
  return true;
}

// The texture is made at the first frame that needs it: the software
// renderer's window surface takes the picture without one.
void SdlWindow::drawWithRenderer() {
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 SdlView::kPictureWidth, SdlView::kPictureHeight);
    if (!texture_) return;
    wholeFrame_ = true;
  }
  // A renderer's own scaling knows only nearest and linear: nearest where it
  // gives square pixels, linear between whole multiples.
  const bool smooth = scaling_ == Scaling::Smooth || !view_.scalesByWholeMultiple();
  SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const Rect changed = wholeFrame_ ? Rect{0, 0, SdlView::kPictureWidth, SdlView::kPictureHeight} : changed_;
  if (!changed.isEmpty()) {
    const SDL_Rect area{changed.x, changed.y, changed.width, changed.height};
    const std::uint32_t* first = &picture_[std::size_t(changed.y) * SdlView::kPictureWidth + std::size_t(changed.x)];
    SDL_UpdateTexture(texture_, &area, first, SdlView::kPictureWidth * 4);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
  SDL_RenderClear(renderer_);
  const Rect picture = view_.pictureToWindow(Rect{0, 0, SdlView::kPictureWidth, SdlView::kPictureHeight});
  const SDL_Rect destination{picture.x, picture.y, picture.width, picture.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &destination);
  menuBar_.draw(renderer_, view_);
  SDL_RenderPresent(renderer_);
}

}  // namespace vex
