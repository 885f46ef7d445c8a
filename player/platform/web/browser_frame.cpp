#include "player/platform/web/browser_frame.h"

namespace vex {

namespace {

// A page has one loop, on one thread.
std::uint64_t frames = 0;

}  // namespace

std::uint64_t browserFrame() { return frames; }

void countBrowserFrame() { ++frames; }

}  // namespace vex
