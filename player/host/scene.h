#pragma once

// A screen or mode of the game.  Exactly one scene is current; the host hands
// every message, timer expiry, tick and idle moment to it through one of the
// virtual operations below.  Scenes stack through `previous`: entering
// remembers the scene that was current, finishing hands control back to it.

#include <cstdint>

namespace vex {

class SceneHost;

class Scene {
 public:
  // `host` must outlive the scene.
  explicit Scene(SceneHost& host) : host_(host) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene() = default;

  // Remembers the current scene, then becomes current.  Overrides call this
  // first.
  virtual void enter();
  // x, y: the cursor in client pixels at the time of the event.
  virtual void onLeftClick(std::int32_t x, std::int32_t y);
  virtual void onRightClick(std::int32_t x, std::int32_t y);
  virtual void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y);
  virtual void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y);
  // x in the low 16 bits, y in the high 16 bits, each signed.
  virtual void onMouseMove(std::uint32_t position);
  // The wheel message's first parameter: signed delta in the high 16 bits.
  virtual void onMouseWheel(std::uint32_t wheel);
  // Presents the whole display screen.
  virtual void onPaint();
  // Asks the exit confirmation.
  virtual void onClose();
  virtual void onTimer();
  virtual void onTick();
  // Nonzero asks the message loop to call again at once; zero lets it sleep
  // until the next message.
  virtual int onIdle();
  virtual void onSettingsChanged();
  // This scene is current again because the scene above it finished.
  virtual void onResume();

  // Makes `previous` current, refreshes the pointer, flushes queued input
  // (unless skipping) and gives `previous` onResume.
  void finish();

  SceneHost& host() const { return host_; }
  Scene* previous() const { return previous_; }

 private:
  SceneHost& host_;
  Scene* previous_ = nullptr;
};

}  // namespace vex
