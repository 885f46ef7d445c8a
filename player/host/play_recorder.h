#pragma once

namespace vex {

// What the script's instructions record of the game as it goes, for the
// automatic save and the return to the title.  The game implements it.
class PlayRecorder {
 public:
  virtual ~PlayRecorder() = default;

  // A page starts: the automatic save's record becomes the state of now,
  // so that loading it resumes at the instruction about to run.
  virtual void recordPageStart() = 0;
  // A choice is shown: the automatic save's record goes to its file, and
  // the read flags to theirs; before any page start, the cleared record.
  virtual void writeAutoSave() = 0;
  // The title instruction, not yet passed: the title state becomes the
  // state of now and goes to its file.
  virtual void recordTitle() = 0;
};

}  // namespace vex
