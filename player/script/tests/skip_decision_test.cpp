#include "player/script/skip_decision.h"

#include "player/platform/virtual_key.h"
#include "player/script/tests/script_fixture.h"
#include "player/state/skip_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex::testing {
namespace {

// Six waits: read, read, unread, read, unread, read.
class SkipDecisionTest : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptBuilder builder;
    for (int k = 0; k < 6; ++k) builder.numberOp(Opcode::Wait, 1);
    startScript(builder);
    markRead({1, 2, 4, 6});
  }

  // The decision at each of the six units, as 'p' (pass) or 'w' (wait),
  // with the skip state after each.
  std::string decideAll(std::vector<int>* states = nullptr) {
    std::string decisions;
    for (int unit = 0; unit < 6; ++unit) {
      decisions += runner().skipDecision() ? 'p' : 'w';
      if (states) states->push_back(int(game_->skipState()));
    }
    return decisions;
  }
};

struct SkipCase {
  const char* name;
  int state;
  bool autoSkipRead;
  bool skipUnread;
  const char* decisions;
  std::vector<int> states;
};

class SkipStateTest : public SkipDecisionTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipStateTest, PassesAndStopsAsTheStateSays) {
  const SkipCase& c = GetParam();
  game_->changeSettings([&](Settings& s) { s.autoSkipRead = c.autoSkipRead; });
  game_->setSkipState(SkipState(c.state));
  game_->changeSettings([&](Settings& s) { s.skipUnread = c.skipUnread; });
  std::vector<int> states;
  EXPECT_EQ(decideAll(&states), c.decisions);
  EXPECT_EQ(states, c.states);
  EXPECT_EQ(runner().unitCounter(), 6);  // every unit is counted, passed or not
}

INSTANTIATE_TEST_SUITE_P(
    States, SkipStateTest,
    ::testing::Values(SkipCase{"Off", 0, false, false, "wwwwww", {0, 0, 0, 0, 0, 0}},
                      SkipCase{"OffWithAutomaticSkipping", 0, true, false, "ppwpwp", {4, 4, 4, 4, 4, 4}},
                      SkipCase{"ToChoiceStopsForGood", 1, false, false, "ppwwww", {1, 1, 0, 0, 0, 0}},
                      SkipCase{"ReadOnlyGoesOnAfterUnread", 2, false, false, "ppwpwp", {2, 2, 2, 2, 2, 2}},
                      SkipCase{"HiddenStopsForGood", 3, false, false, "ppwwww", {3, 3, 0, 0, 0, 0}},
                      SkipCase{"AutomaticReadStays", 4, false, false, "ppwpwp", {4, 4, 4, 4, 4, 4}},
                      SkipCase{"ToChoiceWithUnread", 1, false, true, "pppppp", {1, 1, 1, 1, 1, 1}},
                      SkipCase{"ReadOnlyWithUnread", 2, false, true, "pppppp", {2, 2, 2, 2, 2, 2}},
                      SkipCase{"HiddenWithUnread", 3, false, true, "pppppp", {3, 3, 3, 3, 3, 3}},
                      SkipCase{"AutomaticReadIgnoresUnreadSetting", 4, false, true, "ppwpwp", {4, 4, 4, 4, 4, 4}},
                      SkipCase{"UnknownState", 9, false, true, "wwwwww", {9, 9, 9, 9, 9, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkipDecisionTest, ControlPassesEveryUnitWithoutChangingTheState) {
  headless_.input().setKeyHeld(vk::Control, true);
  game_->setSkipState(SkipState::ToChoice);
  EXPECT_EQ(decideAll(), "pppppp");
  EXPECT_EQ(game_->skipState(), SkipState::ToChoice);
  game_->setSkipState(SkipState::Off);
  EXPECT_EQ(decideAll(), "pppppp");  // past the last unit, too
}

TEST_F(SkipDecisionTest, StoppingAtAnUnreadUnitBringsTheHiddenPageBack) {
  MessageWindow& window = game_->messageWindow();
  window.appendPageText(cp932("既読の文章"));
  ASSERT_FALSE(window.isShown());

  game_->setSkipState(SkipState::ToChoice);
  decideAll();
  EXPECT_TRUE(window.isShown());  // the page was drawn again at unit 3

  const std::uint32_t before = presentedCount();
  runner().setUnitCounter(0);
  game_->setSkipState(SkipState::ToChoice);
  decideAll();
  EXPECT_EQ(presentedCount(), before);  // shown already: left as it is

  // Messages passed in the hidden state left the panel away: it comes back
  // even though it is counted as shown.
  runner().setUnitCounter(0);
  game_->setSkipState(SkipState::Hidden);
  decideAll();
  EXPECT_GT(presentedCount(), before);
}

}  // namespace
}  // namespace vex::testing

namespace vex::testing {
namespace {

// Three pages of message and click wait; the middle page was never read.
class SkipThroughPagesTest : public ScriptFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SkipThroughPagesTest, WaitsOnlyWhereTheStateStopsOrShows) {
  ScriptBuilder builder;
  for (const char* text : {"一頁", "二頁", "三頁"}) {
    builder.stringOp(Opcode::Message, cp932(text));
    builder.op(Opcode::ClickWait);
  }
  startScript(builder);
  markRead({1, 2, 5, 6});
  game_->setSkipState(SkipState(GetParam().first));
  int clicks = 0;
  while (runUntilWait() != MessageLoop::Step::Ended && clicks < 10) {
    if (game_->currentScene() == &game_->clickWaitScene()) ++clicks;
    headless_.leftClick();
    headless_.advance(1000);  // lets unread text type out
  }
  EXPECT_EQ(clicks, GetParam().second);
}

// State 1 and 3 stop for good at the unread page; 2 and 4 wait there only.
INSTANTIATE_TEST_SUITE_P(States, SkipThroughPagesTest,
                         ::testing::Values(std::pair{0, 3}, std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 2},
                                           std::pair{4, 1}));

}  // namespace
}  // namespace vex::testing
