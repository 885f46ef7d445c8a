#pragma once

// The reading aids a run has, which the player switches on and off from the
// menu bar: each with its menu text.  A run without any offers no switches
// and the menu bar stays as it always was.

#include <cstddef>
#include <string>

namespace vex {

class ReadingAidSwitches {
 public:
  virtual ~ReadingAidSwitches() = default;

  virtual std::size_t count() const = 0;
  // The menu text (Shift-JIS, '&' before the access key).
  virtual std::string label(std::size_t aid) const = 0;
  virtual bool isOn(std::size_t aid) const = 0;
  virtual void setOn(std::size_t aid, bool on) = 0;
};

}  // namespace vex
