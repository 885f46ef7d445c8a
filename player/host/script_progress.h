#pragma once

// What the scenes that a script instruction enters need of the running
// script: the read unit they show, the instant-text mode, and handing control
// straight back to the interpreter.  The script runner implements it.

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
};

}  // namespace vex
