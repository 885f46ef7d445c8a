#include "player/platform/sdl/sdl_platform.h"

#include "player/platform/sdl/input/sdl_key_map.h"
#include "player/platform/virtual_key.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace vex {

namespace {

bool isWindowless(const char* videoDriver) {
  const std::string_view name = videoDriver ? videoDriver : "";
  return name == "offscreen" || name == "dummy";
}

// What SDL would do at start that the player never needs, taken out where
// the user has not asked for it.  The player reads keys, never text, so the
// input method gets no compose table (libX11 parses the locale's whole
// table otherwise).  It inhibits no screensaver, as the window of any
// program does not, so SDL needs no session bus, and none is launched
// where none runs.
void leaveOutWhatThePlayerDoesNotUse() {
  setenv("XCOMPOSEFILE", "/dev/null", 0);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

}  // namespace

SdlPlatform::SdlSession::SdlSession() {
  // Closing the window is the game's decision (it asks first), not SDL's.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  leaveOutWhatThePlayerDoesNotUse();
  ok = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (ok && SdlJoystick::systemMayShowOne()) SDL_InitSubSystem(SDL_INIT_JOYSTICK);
  if (ok && !SDL_getenv("SDL_VIDEODRIVER") && isWindowless(SDL_GetCurrentVideoDriver())) {
    // Without a display SDL falls back to a driver that shows nothing; a
    // player nobody can see is a failure, unless that driver was asked for.
    SDL_Quit();
    SDL_SetError("there is no display to open the window on (DISPLAY or WAYLAND_DISPLAY is not set)");
    ok = false;
  }
}

SdlPlatform::SdlSession::~SdlSession() { SDL_Quit(); }

SdlPlatform::SdlPlatform() {
  if (!session_.ok) return;
  wakeEvent_ = SDL_RegisterEvents(1);
  messages_.setWakeHandler([this] {
    if (wakePending_.exchange(true)) return;
    SDL_Event wake{};
    wake.type = wakeEvent_;
    SDL_PushEvent(&wake);
  });
  window_ = std::make_unique<SdlWindow>(messages_);
  input_ = std::make_unique<SdlInput>(*window_);
  keys_ = std::make_unique<SdlKeyRouter>(messages_, window_->menuBar());
  joystick_ = std::make_unique<SdlJoystick>(messages_);
  const DisplayMode desktop = window_->desktopMode();
  if (desktop.refreshRate > 0) frameIntervalMs_ = std::uint32_t(1000 / desktop.refreshRate);
}

SdlPlatform::~SdlPlatform() {
  // Nothing may wake a queue whose backend is going away.
  messages_.setWakeHandler(nullptr);
}

Platform SdlPlatform::platform() {
  Platform result;
  result.messages = &messages_;
  result.events = this;
  result.timers = &timers_;
  result.clock = &clock_;
  result.input = input_.get();
  result.window = window_.get();
  result.pictureDecoder = pictureDecoder_;
  result.media = media_;
  result.display = window_.get();
  result.menuBar = &window_->menuBar();
  result.messageOutput = messageOutput_;
  result.readingAids = readingAids_;
  return result;
}

void SdlPlatform::replayAfterActivation() {
  if (afterActivation_.empty() || messages_.contains(MessageType::ActivateApp)) return;
  const std::vector<SDL_MouseButtonEvent> buttons = std::move(afterActivation_);
  afterActivation_.clear();
  // The game did not follow the pointer while it was paused.
  postPointer(MessageType::MouseMove, {buttons.front().x, buttons.front().y});
  for (const SDL_MouseButtonEvent& button : buttons) routeMouseButton(button);
}

// The bar shown or hidden in full screen moves the client area under the
// pointer: the game hears where the pointer is in it now, as it would hear
// of a move.
void SdlPlatform::followClientArea() {
  const bool attached = window_->menuBar().isAttached();
  if (attached == barAttached_) return;
  barAttached_ = attached;
  if (!window_->isFullScreen()) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  postPointer(MessageType::MouseMove, {x, y});
}

void SdlPlatform::pollEvents() {
  replayAfterActivation();
  followClientArea();
  SDL_Event event;
  while (!awaitingPointerMove() && SDL_PollEvent(&event)) take(event);
  timers_.fireDue(SDL_GetTicks64());
  joystick_->poll();
  drawIfDue();
}

bool SdlPlatform::waitEvents() {
  if (media_) media_->closeOutputIfSilent();
  drawPending();
  std::optional<std::uint32_t> timeout = timers_.untilNext(SDL_GetTicks64());
  // With a joystick the wait also ends to read it.
  if (joystick_->isOpen())
    timeout = std::min<std::uint32_t>(timeout.value_or(UINT32_MAX), SdlJoystick::kPollIntervalMs);
  SDL_Event event;
  if (!timeout) {
    if (!SDL_WaitEvent(&event)) return false;  // SDL's event queue is broken: nothing can come
    take(event);
  } else if (*timeout > 0 && SDL_WaitEventTimeout(&event, int(*timeout))) {
    take(event);  // a timeout is no event
  }
  pollEvents();
  return true;
}

void SdlPlatform::drawPending() {
  if (!window_->needsDraw()) return;
  window_->draw();
  lastDraw_ = SDL_GetTicks64();
}

void SdlPlatform::drawIfDue() {
  if (!window_->needsDraw()) return;
  const std::uint64_t now = SDL_GetTicks64();
  if (now - lastDraw_ < frameIntervalMs_) return;
  window_->draw();
  lastDraw_ = now;
}

void SdlPlatform::take(const SDL_Event& event) {
  if (event.type == wakeEvent_) {
    wakePending_ = false;
    return;
  }
  input_->forgetPointer();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      takeKey(event.key);
      return;
    case SDL_MOUSEMOTION:
      takeMouseMotion(event.motion);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      takeMouseButton(event.button);
      return;
    case SDL_MOUSEWHEEL: {
      std::int32_t steps = event.wheel.y;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      messages_.post({MessageType::MouseWheel, packWheel(steps), 0});
      return;
    }
    case SDL_WINDOWEVENT:
      takeWindowEvent(event.window);
      return;
    case SDL_QUIT:
      // Only a signal (SIGINT, SIGTERM: a logout, Control+C in a terminal)
      // gets here, as the window's close button arrives as a window event:
      // the process ends without asking, the settings written as at an end.
      messages_.post({MessageType::EndSession, 0, 0});
      return;
    default:
      return;
  }
}

void SdlPlatform::takeKey(const SDL_KeyboardEvent& key) {
  const std::uint32_t virtualKey = virtualKeyOf(key.keysym.scancode, key.keysym.sym);
  if (virtualKey == 0) return;
  const bool down = key.type == SDL_KEYDOWN;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0 || virtualKey == vk::Alt;
  keys_->route(virtualKey, down, down && key.repeat, alt);
}

void SdlPlatform::takeMouseMotion(const SDL_MouseMotionEvent& motion) {
  const Point view = window_->view().toView({motion.x, motion.y});
  if (window_->menuBar().onMouseMove(view) || window_->menuBar().covers(view)) return;
  postPointer(MessageType::MouseMove, {motion.x, motion.y});
}

bool SdlPlatform::awaitingPointerMove() const {
  return window_->isFullScreen() && messages_.contains(MessageType::MouseMove);
}

void SdlPlatform::takeMouseButton(const SDL_MouseButtonEvent& button) {
  // A click that takes the focus back activates the game first, which
  // drops the input queued until then: the click follows once that is
  // done, whether the focus has come by then or not.
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (!afterActivation_.empty() || (down && window_->takeFocusOnClick())) {
    if (afterActivation_.empty()) messages_.post({MessageType::ActivateApp, 1, 0});
    afterActivation_.push_back(button);
    return;
  }
  routeMouseButton(button);
}

void SdlPlatform::routeMouseButton(const SDL_MouseButtonEvent& button) {
  const Point view = window_->view().toView({button.x, button.y});
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  SdlMenuBar& menu = window_->menuBar();
  if (button.button == SDL_BUTTON_LEFT && (down ? menu.onButtonDown(view) : menu.onButtonUp(view))) return;
  if (menu.isOpen() || menu.covers(view)) return;
  switch (button.button) {
    case SDL_BUTTON_LEFT:
      postPointer(down ? MessageType::LeftButtonDown : MessageType::LeftButtonUp, {button.x, button.y});
      return;
    case SDL_BUTTON_RIGHT:
      postPointer(down ? MessageType::RightButtonDown : MessageType::RightButtonUp, {button.x, button.y});
      return;
    case SDL_BUTTON_MIDDLE:
      postPointer(down ? MessageType::MiddleButtonDown : MessageType::MiddleButtonUp, {button.x, button.y});
      return;
    default:
      return;
  }
}

void SdlPlatform::postPointer(MessageType type, Point windowPixel) {
  const Point client = window_->clientFromWindow(windowPixel);
  messages_.post({type, 0, packPosition(client.x, client.y)});
}

void SdlPlatform::takeWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      messages_.post({MessageType::Close, 0, 0});
      return;
    case SDL_WINDOWEVENT_EXPOSED:
      window_->invalidate();
      messages_.post({MessageType::Paint, 0, 0});
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      messages_.post({MessageType::ActivateApp, 1, 0});
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      messages_.post({MessageType::ActivateApp, 0, 0});
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Maximised or resized, the window shows the picture scaled to fit.
      // The X server has cleared the window at its new size: the frame is
      // drawn again at once, not after what waits in the queue.
      if (const auto area = window_->resized()) messages_.post({MessageType::Size, 0, packSize(*area)});
      window_->draw();
      return;
    default:
      return;
  }
}

}  // namespace vex
