/*
 * Tests how a message is typed into the window. start() takes the text and, unless it is to be
 * shown at once or skipped, types one character per tick, 36 ms at normal speed; one more tick
 * hands control back to the script runner. A click or Control shows the rest and turns on the
 * runner's instant text, so later messages are drawn whole within start(). The tests call start()
 * directly and step the clock, which delivers the ticks by hand.
 */
#include "player/message/text_scene.h"

#include "player/message/tests/message_scene_fixture.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using testing::cp932;

class TextSceneTest : public testing::MessageSceneFixture {
 protected:
  TextScene& scene() { return game_->textScene(); }
  void start(std::string_view utf8) { scene().start(cp932(utf8)); }
  // Where the cursor stands after that many full-width characters on the first line: typedEnd(3)
  // is 25 + 69 = 94.
  std::int32_t typedEnd(int characters) { return 25 + 23 * characters; }
};

TEST_F(TextSceneTest, TypesOneCharacterATickAndTheTickAfterTheLastFinishes) {
  ASSERT_EQ(game_->settings().messageSpeed, MessageSpeed::Normal);
  start("一二三四五六七八九十");
  EXPECT_EQ(current(), &scene());
  EXPECT_FALSE(window().isShown()) << "nothing is drawn before the first tick";

  for (int tick = 1; tick <= 10; ++tick) {
    const std::size_t presents = headless_.window().presented().size();
    // Stopping at 35 ms and then adding 1 pins the tick to 36 ms; ten of them make the 360 ms
    // checked below.
    advance(35);
    EXPECT_EQ(cursor().x, typedEnd(tick - 1)) << "early at tick " << tick;
    advance(1);
    EXPECT_EQ(cursor(), (Point{typedEnd(tick), 25})) << "tick " << tick;
    EXPECT_GE(headless_.window().presented().size(), presents + 1);
    EXPECT_EQ(current(), &scene());
  }
  EXPECT_EQ(headless_.clock().milliseconds(), 360u);
  EXPECT_TRUE(hasInk({typedEnd(9), 25, 23, 24}));

  advance(36);
  EXPECT_EQ(current(), runner());
  EXPECT_FALSE(game_->tickTimer().isRunning());
  EXPECT_EQ(cursor().x, typedEnd(10));
}

TEST_F(TextSceneTest, TypesADoubleByteCharacterWholeAndAOneByteCharacterAtHalfWidth) {
  // A one-byte character takes 12 pixels and a two-byte one 23, and each costs one tick whatever
  // its bytes.
  start("aあb");
  advance(36);
  EXPECT_EQ(cursor().x, 25 + 12);
  advance(36);
  EXPECT_EQ(cursor().x, 25 + 12 + 23);
  advance(36);
  EXPECT_EQ(cursor().x, 25 + 12 + 23 + 12);
}

// The longest message a script holds, 65,535 one-byte characters, is cut to
// its first 1023 bytes, and typing them costs one tick and one present
// each: the work grows with the text typed, and the whole wait is the
// message speed's 1023 × 36 ms.
TEST_F(TextSceneTest, TheLongestMessageCostsOneTickAndOnePresentPerCharacterKept) {
  const std::string longest(65535, 'a');
  const std::size_t presentsBefore = headless_.window().presented().size();
  scene().start(longest);
  int ticks = 0;
  // The cap ends the loop if the scene never finishes, so the count check below fails instead of
  // the test hanging.
  while (current() == &scene() && ticks <= 2000) {
    advance(36);
    ++ticks;
  }
  EXPECT_EQ(ticks, 1023 + 1) << "the tick after the last character finishes";
  // At 12 pixels each, 1023 characters need more than 20 lines of 600 pixels, more than the panel
  // holds, so this is a bound and not an exact count.
  EXPECT_LE(headless_.window().presented().size() - presentsBefore, 1023u + 2u);

  scene().start(longest);
  const std::size_t presentsBeforeClick = headless_.window().presented().size();
  headless_.leftClick();
  deliver();
  EXPECT_EQ(current(), runner());
  EXPECT_LE(headless_.window().presented().size() - presentsBeforeClick, 3u) << "the rest at once, in one present";
}

TEST_F(TextSceneTest, AClickShowsTheRestAndTheFollowingMessagesAppearWhole) {
  start("一二三四五六七八九十");
  advance(36);
  advance(36);
  headless_.leftClick();
  deliver();
  EXPECT_EQ(current(), runner());
  EXPECT_EQ(cursor().x, typedEnd(10));
  EXPECT_FALSE(game_->tickTimer().isRunning());
  EXPECT_EQ(game_->scriptRunner().instantText(), 1);

  start("次の文");
  EXPECT_EQ(current(), runner()) << "drawn whole within start";
  EXPECT_EQ(cursor().x, typedEnd(13));
}

TEST_F(TextSceneTest, RightClickAndControlCompleteButOtherKeysDoNothing) {
  struct Case {
    const char* name;
    void (*input)(HeadlessPlatform&);
    bool completes;
  };
  const Case cases[] = {
      {"right click", [](HeadlessPlatform& h) { h.rightClick(); }, true},
      {"Control", [](HeadlessPlatform& h) { h.pressKey(vk::Control); }, true},
      {"Space",
       [](HeadlessPlatform& h) {
         h.pressKey(vk::Space);
         h.releaseKey(vk::Space);
       },
       false},
      {"Escape",
       [](HeadlessPlatform& h) {
         h.pressKey(vk::Escape);
         h.releaseKey(vk::Escape);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window().newPage();
    // A case that completed its message left instant text on, and start() would then draw the next
    // message whole before the input arrives.
    game_->scriptRunner().setInstantText(0);
    start("一二三");
    advance(36);
    c.input(headless_);
    deliver();
    headless_.releaseKey(vk::Control);
    headless_.messages().removeRange(kFirstKeyboardMessage, kLastKeyboardMessage);
    EXPECT_EQ(current() == runner(), c.completes);
    EXPECT_EQ(cursor().x, c.completes ? typedEnd(3) : typedEnd(1));
    // After the first tick two characters remain, and one more tick finishes, so three are enough;
    // the next case then starts without a message still being typed.
    if (!c.completes) advance(36 * 3);  // let it finish
  }
}

TEST_F(TextSceneTest, AHiddenPanelBringsItsPageBackBeforeTyping) {
  window().appendPageText(cp932("前の文"));
  window().pageControl(PageText::kNewLineCode);
  // start() draws the recorded page at once, and its line break puts the cursor on the second
  // line; the new message waits for the tick.
  start("次");
  EXPECT_TRUE(window().isShown());
  EXPECT_EQ(cursor(), (Point{25, 49})) << "the page was drawn again, the message not yet";
  advance(36);
  EXPECT_EQ(cursor(), (Point{25 + 23, 49}));
}

TEST_F(TextSceneTest, SkippedMessagesAreDrawnWholeOrNotAtAll) {
  struct Case {
    std::int32_t skipState;
    bool hideMessages;
    bool drawn;
  };
  // State 3 draws nothing even with messages shown, state 2 draws even with them hidden, and
  // states 1 and 4 follow the setting.
  const Case cases[] = {
      {1, false, true}, {2, false, true}, {3, false, false}, {4, false, true},
      {1, true, false}, {2, true, true},  {4, true, false},
  };
  headless_.input().setKeyHeld(vk::Control, true);  // Control passes every unit
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << c.skipState << (c.hideMessages ? ", messages hidden" : ""));
    // Puts the panel up with one character. A message left out then shows as a hidden panel and a
    // cursor still after place 1, a drawn one as a cursor after 1 + 3 = 4 places.
    window().drawText(cp932("前"));
    game_->setSkipState(SkipState(c.skipState));
    game_->changeSettings([&](Settings& s) { s.hideMessages = c.hideMessages; });
    start("一二三");
    EXPECT_EQ(current(), runner());
    EXPECT_EQ(window().isShown(), c.drawn);
    EXPECT_EQ(cursor().x, c.drawn ? typedEnd(4) : typedEnd(1));
    EXPECT_EQ(hasInk({15, 15, 610, 440}), c.drawn);
    window().hide();
    window().newPage();
  }
}

TEST_F(TextSceneTest, WithoutAWaitEveryMessageIsDrawnWhole) {
  game_->changeSettings([](Settings& s) { s.messageSpeed = MessageSpeed::NoWait; });
  start("一二三");
  EXPECT_EQ(current(), runner());
  EXPECT_EQ(cursor().x, typedEnd(3));
  EXPECT_FALSE(game_->tickTimer().isRunning());
}

}  // namespace
}  // namespace vex
