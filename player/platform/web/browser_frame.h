#pragma once

// The frames the browser has run the page's loop for, counted by that loop.
// What asks the browser for something once a frame compares the count with
// the one it asked at.

#include <cstdint>

namespace vex {

std::uint64_t browserFrame();
// Called by the page's loop as each frame begins.
void countBrowserFrame();

}  // namespace vex
