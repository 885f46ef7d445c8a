#pragma once

// The skip test made once at the start of every read unit.

namespace vex {

class MessageWindow;
class SceneHost;

// Tells whether to pass the unit that starts now; `unitRead` says whether it
// was read before.  Holding Control passes every unit; reaching an unread
// unit may end skipping and bring the page back on the screen.
bool decideSkip(bool unitRead, SceneHost& host, MessageWindow& window);

}  // namespace vex
