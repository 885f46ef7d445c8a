#pragma once

// What the scenes that a script instruction enters need of the running
// script: the read unit they show, the instant-text mode, the text kept for
// the page and the backlog, moving on to a chosen place, and handing control
// straight back to the interpreter.  The script runner implements it.

#include <cstdint>
#include <string_view>

namespace vex {

class ScriptProgress {
 public:
  virtual ~ScriptProgress() = default;

  // Counts the read unit that starts now and tells whether to pass it at once.
  virtual bool skipDecision() = 0;
  // Marks the unit passed last as read.
  virtual void markUnitRead() = 0;
  // On after a click showed a message whole: the following messages appear
  // whole until the next click wait.
  virtual bool instantText() const = 0;
  virtual void setInstantText(bool on) = 0;
  // Makes the interpreter current directly, so queued input stays queued.
  virtual void returnToScript() = 0;
  // Text shown on the page, kept for drawing the page again and written into
  // the backlog; and the script's line and page codes, kept the same way.
  virtual void appendMessageText(std::string_view text) = 0;
  virtual void messageControl(int code) = 0;
  // The script goes on at `target` in the loaded script, with the read-unit
  // count of the label there.
  virtual void continueAt(std::uint32_t target) = 0;
};

}  // namespace vex
