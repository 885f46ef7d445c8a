/*
 * Turns script instructions into calls on the scenes, players and windows that runner.services()
 * and runner.host() give. Operands are read through the runner, whose readers move pc, so the
 * reads must follow the order of the bytes. Apart from jumps and script loads, a handler leaves pc
 * at the next instruction before it enters a scene or returns early, or else the same instruction
 * would run again. Page starts and the title are recorded before pc moves.
 */
#include "player/script/command_handlers.h"

#include "common/compiled_script.h"
#include "common/sjis.h"
#include "player/audio/cd_player.h"
#include "player/audio/midi_player.h"
#include "player/audio/wave_player.h"
#include "player/graphics/pictures/script_images.h"
#include "player/host/play_recorder.h"
#include "player/host/scene_host.h"
#include "player/locale/ui_text.h"
#include "player/message/choice_scene.h"
#include "player/message/click_wait_scene.h"
#include "player/message/message_window.h"
#include "player/message/text_scene.h"
#include "player/platform/virtual_key.h"
#include "player/script/image_show_scene.h"
#include "player/script/script_runner.h"
#include "player/script/wait_scene.h"

#include <array>
#include <string>
#include <string_view>

namespace vex::commands {

namespace {

// Hold a string operand and its terminating zero: up to 1023 bytes for a
// message, 255 for every other string.
using MessageBuffer = std::array<char, 1024>;
using NameBuffer = std::array<char, 256>;

// TRANSLATORS: %s is the script file's name.
const Cp932Text kScriptNotFoundText = uiText("スクリプトファイル %s を読み込めませんでした。\n強制終了します。");

// Moves pc past the opcode byte.
void skipOpcode(ScriptRunner& runner) { runner.advance(1); }

// The view returned points into `buffer`, so it is good only as long as the caller's buffer lives.
// A longer string is cut to the buffer, but pc still moves past all of it.
template <typename Buffer>
std::string_view skipOpcodeAndReadString(ScriptRunner& runner, Buffer& buffer) {
  skipOpcode(runner);
  return runner.readString(buffer);
}

std::string scriptNotFoundText(std::string_view name) { return uiTextWith(kScriptNotFoundText, name); }

// start() counts the change as a read unit and marks it read, so the picture handlers do not do so
// themselves.
void showWithEffect(ScriptRunner& runner, int kind) {
  runner.services().imageShowScene.start(runner.host().imageScreen(), kind);
  runner.services().messageWindow.invalidate();
}

}  // namespace

void message(ScriptRunner& runner) {
  // A message starts a page only with the cursor at the text origin. This is tested before the
  // text is typed, with pc still at the opcode.
  if (runner.services().messageWindow.cursorAtTextOrigin()) runner.services().records.recordPageStart();
  MessageBuffer buffer;
  const std::string_view text = skipOpcodeAndReadString(runner, buffer);
  runner.services().textScene.start(text);
  runner.appendMessageText(text);
}

void clickWait(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.setInstantText(false);
  // skipDecision() moves the unit counter on, so it is called once per click_wait; the mark then
  // falls on the unit just reached.
  if (runner.skipDecision()) {
    runner.markUnitRead();
    return;
  }
  runner.services().clickWaitScene.enter();
}

void newLine(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.services().messageWindow.newLine();
  runner.messageControl(PageText::kNewLineCode);
}

void newPage(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.services().messageWindow.newPage();
  runner.messageControl(PageText::kNewPageCode);
}

void loadImage(ScriptRunner& runner) {
  NameBuffer name;
  runner.services().images.load(skipOpcodeAndReadString(runner, name));
}

void showImage(ScriptRunner& runner) {
  skipOpcode(runner);
  ScriptImages& images = runner.services().images;
  // The picture has to be in the image screen first, because showWithEffect() hands that screen to
  // the effect.
  images.currentPicture().copyTo(runner.host().imageScreen());
  images.recordNames(true);
  showWithEffect(runner, ImageShowScene::kFadeIn);
}

void clearImage(ScriptRunner& runner) {
  skipOpcode(runner);
  SceneHost& host = runner.host();
  runner.services().images.recordNames(false);
  host.presentAll();
  if (runner.services().messageWindow.hide()) host.presentAll();
  showWithEffect(runner, ImageShowScene::kFadeOut);
}

void loadScript(ScriptRunner& runner) {
  NameBuffer buffer;
  // The name is kept: loading clears the runner's script and its bytes.
  const std::string name(skipOpcodeAndReadString(runner, buffer));
  if (!runner.loadScriptByName(name)) runner.showScriptError(scriptNotFoundText(name));
}

void labelSet(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.advance(1);  // the reserved byte
}

void labelJump(ScriptRunner& runner) {
  skipOpcode(runner);
  std::uint32_t target = runner.readTarget();
  // In a script of 100 bytes a target of 100 stays, and step() then has nothing to run; 101
  // becomes 0.
  if (target > runner.scriptSize()) {
    target = 0;
    runner.setUnitCounter(0);
  }
  runner.setPc(target);
  // The counter is looked up from pc, so this must come after setPc().
  runner.syncUnitCounter();
}

void wait(ScriptRunner& runner) {
  skipOpcode(runner);
  const std::uint16_t tenths = runner.readNumber();
  runner.services().waitScene.start(tenths);
}

void windowTitle(ScriptRunner& runner) {
  NameBuffer title;
  runner.setWindowTitle(skipOpcodeAndReadString(runner, title));
}

void title(ScriptRunner& runner) {
  // Taken while pc is still at this instruction: returning to the title
  // executes it again.
  runner.services().records.recordTitle();
  skipOpcode(runner);
  runner.services().titleMenuScene.enter();
}

void menuItem(ScriptRunner& runner) {
  // The first item of a choice that starts a page starts the page: loading
  // the automatic save then builds the whole choice again.
  const ScriptServices& services = runner.services();
  if (services.messageWindow.cursorAtTextOrigin() && services.choiceScene.choiceCount() == 0)
    services.records.recordPageStart();
  skipOpcode(runner);
  // The target comes before the caption in the script. Reading it in a statement of its own fixes
  // that order, which the arguments of one call would not.
  const std::uint32_t target = runner.readTarget();
  NameBuffer caption;
  runner.services().choiceScene.addItem(runner.readString(caption), 0, target);
}

void menuOpen(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.services().choiceScene.enter();
  runner.services().records.writeAutoSave();
}

void wavePlay(ScriptRunner& runner) {
  NameBuffer name;
  // The name is read even when no wave will play, since that is what moves pc past the
  // instruction.
  const std::string_view fileName = skipOpcodeAndReadString(runner, name);
  const SceneHost& host = runner.host();
  if (host.isKeyDown(vk::Control) || host.skipState() != SkipState::Off) return;
  runner.services().wavePlayer.play(fileName);
}

void waveStop(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.services().wavePlayer.stop();
}

void midiPlay(ScriptRunner& runner) {
  NameBuffer name;
  runner.services().midiPlayer.play(skipOpcodeAndReadString(runner, name));
}

void midiStop(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.services().midiPlayer.stop();
}

void cdPlay(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.services().cdPlayer.play(runner.readNumber());
}

void cdStop(ScriptRunner& runner) {
  skipOpcode(runner);
  runner.services().cdPlayer.stop();
}

}  // namespace vex::commands
