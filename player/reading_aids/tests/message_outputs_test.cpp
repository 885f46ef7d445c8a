/*
 * Checks how calls fan out to two aids while one is switched off and on again. MessageOutputs owns
 * its outputs, so small forwarding objects are handed over and the recorders stay with the test,
 * which compares their calls at the end.
 */
#include "player/reading_aids/message_outputs.h"

#include "player/platform/headless/recorded_message_output.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using Calls = std::vector<std::string>;

// Outputs that append to recorders the test keeps.
class Forwarding final : public MessageOutput {
 public:
  explicit Forwarding(RecordedMessageOutput& to) : to_(to) {}
  void messageShown(std::string_view text) override { to_.messageShown(text); }
  void playerMovedOn() override { to_.playerMovedOn(); }

 private:
  RecordedMessageOutput& to_;
};

TEST(MessageOutputsTest, AnAidSwitchedOffStopsAndHearsNothingUntilSwitchedOn) {
  RecordedMessageOutput clipboard, speech;
  MessageOutputs outputs;
  outputs.add("clipboard", std::make_unique<Forwarding>(clipboard));
  outputs.add("speech", std::make_unique<Forwarding>(speech));
  ASSERT_EQ(outputs.count(), 2u);
  EXPECT_EQ(outputs.label(1), "speech");

  outputs.messageShown("一");
  // Switching off gives speech its one moved-on call; the playerMovedOn() below reaches only the
  // clipboard, so each list holds exactly one, from different causes.
  outputs.setOn(1, false);
  EXPECT_FALSE(outputs.isOn(1));
  outputs.messageShown("二");
  outputs.playerMovedOn();
  outputs.setOn(1, true);
  outputs.messageShown("三");

  const std::string movedOn(RecordedMessageOutput::kMovedOn);
  EXPECT_EQ(clipboard.calls, (Calls{"一", "二", movedOn, "三"}));
  EXPECT_EQ(speech.calls, (Calls{"一", movedOn, "三"}));
}

}  // namespace
}  // namespace vex
