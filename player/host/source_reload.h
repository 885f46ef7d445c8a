#pragma once

// What the game does when a source of the game it plays was saved: the
// SourcesSaved message calls it on the window thread.  Only a player told
// to watch its sources has one.

namespace vex {

class SourceReload {
 public:
  virtual ~SourceReload() = default;
  virtual void sourcesSaved() = 0;
};

}  // namespace vex
