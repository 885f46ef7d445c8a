/*
 * Holds one script of the compiled file in memory and runs it one instruction per idle call.
 * step() finds the handler for the opcode at pc_, and the handler takes its operands through the
 * readers here, which move pc_. open() must come before any loading, since it sets the file name,
 * the header and the read flags. scriptIndex_ and unitCounter_ together select a flag in the
 * read-flags table, so loading a script sets both, and a jump has to look the counter up again.
 */
#include "player/script/script_runner.h"

#include "common/binary_io.h"
#include "common/compiled_script_file.h"
#include "common/compiled_script_search.h"
#include "common/game_path.h"
#include "common/sjis.h"
#include "player/host/scene_host.h"
#include "player/language/game_language.h"
#include "player/message/backlog_scene.h"
#include "player/message/message_window.h"
#include "player/platform/virtual_key.h"
#include "player/script/command_table.h"
#include "player/script/fresh_read_flags.h"
#include "player/script/skip_decision.h"
#include "player/locale/ui_text.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace vex {

namespace {

constexpr std::string_view kDefaultWindowTitle = "-VEX- 091";

const Cp932Text kScriptErrorTitle = uiText("スクリプトエラー");
const Cp932Text kScriptErrorText = uiText("スクリプトエラーです。\n終了します。");
const Cp932Text kInvalidFileText = uiText("スクリプトファイルが不正か、スクリプトファイルが存在しません。");
const Cp932Text kLoadFailedText = uiText("スクリプトファイルを読み込めませんでした。");
constexpr std::string_view kReadFlagsLoadName = "Savedata\\Yonda.dat";
constexpr std::string_view kReadFlagsSaveName = "savedata\\Yonda.dat";

std::string cutName(std::string_view name) { return std::string(name.substr(0, ScriptRunner::kMaxNameLength)); }

}  // namespace

ScriptRunner::ScriptRunner(SceneHost& host, ScriptServices services)
    : Scene(host), services_(services), windowTitle_(kDefaultWindowTitle) {}

bool ScriptRunner::begin() {
  enter();
  if (!open()) {
    host().showFatalBox(kInvalidFileText);
    return false;
  }
  return loadFirstScript();
}

bool ScriptRunner::loadFirstScript() {
  if (loadScriptByIndex(0)) return true;
  host().showFatalBox(kLoadFailedText);
  return false;
}

bool ScriptRunner::open() {
  const auto matches = findCompiledScripts(GamePath(host().gameFolder()));
  if (matches.empty()) return false;
  fileName_ = cutName(matches.front().sjisName);
  filePath_ = matches.front().path;
  fileTime_ = SystemTime::ofFileLastWrite(filePath_).value_or(SystemTime{});

  // header_ is replaced only once the new one is open; the name, path and time have already
  // changed by then.
  auto header = openCompiledScript(filePath_);
  if (!header) return false;
  header_ = std::move(header);
  scriptCount_ = header_->scriptCount();
  // A missing or unfit flags file is not an error: the game then starts with nothing read.
  if (!loadReadFlags()) buildReadFlags();
  return true;
}

ReadFlags ScriptRunner::freshReadFlags() { return vex::freshReadFlags(*header_, filePath_); }

bool ScriptRunner::loadReadFlags() {
  const auto path = GamePath(host().stateFolder()).resolve(kReadFlagsLoadName);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return false;
  ReadFlags table = freshReadFlags();
  const auto file = readFileRange(*path, 0, ReadFlagsFile::kHeaderSize + table.readFlagsSize());
  // Flags saved for another compiled script are refused, by time stamp or layout, and readFlags_
  // then keeps its old value.
  if (!file || !table.adoptFlagsFrom(*file, fileTime_)) return false;
  readFlags_ = std::move(table);
  return true;
}

bool ScriptRunner::buildReadFlags() {
  readFlags_ = freshReadFlags();
  return !readFlags_.empty();
}

bool ScriptRunner::saveReadFlags() const {
  if (readFlags_.empty() || readFlags_.unitTableSize() == 0 || readFlags_.labelTableSize() == 0) return false;
  const auto path = GamePath(host().stateFolder()).resolve(kReadFlagsSaveName);
  const auto file = encodeReadFlagsFile(readFlags_.fileRecord(fileTime_));
  return path && file && writeFileAtomically(*path, *file);
}

void ScriptRunner::appendMessageText(std::string_view text) {
  services_.backlogScene.appendText(text);
  services_.messageWindow.appendPageText(text);
}

void ScriptRunner::messageControl(int code) {
  services_.backlogScene.control(code);
  services_.messageWindow.pageControl(code);
}

bool ScriptRunner::nextUnitIsRead() { return readFlags_.nextUnitIsRead(scriptIndex_, unitCounter_); }

// nextUnitIsRead() moves unitCounter_ as it looks, so each call here uses up one unit. With 3
// units the counter goes from 2 to 3, then to 4, and stays there.
bool ScriptRunner::skipDecision() { return decideSkip(nextUnitIsRead(), host(), services_.messageWindow); }

void ScriptRunner::markUnitRead() { readFlags_.markUnitRead(scriptIndex_, unitCounter_); }

void ScriptRunner::returnToScript() { host().setCurrentScene(this); }

void ScriptRunner::syncUnitCounter() { unitCounter_ = readFlags_.unitCounterAt(scriptIndex_, pc_); }

void ScriptRunner::continueAt(std::uint32_t target) {
  setPc(target);
  syncUnitCounter();
}

std::optional<std::uint64_t> ScriptRunner::compiledFileSize() const {
  std::error_code error;
  const auto size = std::filesystem::file_size(filePath_, error);
  if (error) return std::nullopt;
  return size;
}

bool ScriptRunner::loadScriptByIndex(std::size_t position) {
  if (fileName_.empty() || !header_ || !header_->entryAt(position)) return false;
  return loadEntry(header_->findByPosition(position));
}

bool ScriptRunner::startAt(std::size_t position, std::uint32_t pc) {
  if (!loadScriptByIndex(position)) return false;
  // Loading has set pc_ to 0, so a pc beyond the script is refused and play starts at 0, still
  // with true returned.
  continueAt(pc);
  return true;
}

bool ScriptRunner::loadScriptByName(std::string_view name) {
  scriptName_.clear();
  if (fileName_.empty() || name.empty() || !header_) return false;
  return loadEntry(header_->findByName(name));
}

bool ScriptRunner::loadEntry(const std::optional<DirectoryEntry>& entry) {
  scriptName_.clear();
  // Without an entry the loaded script and pc_ stay, though the name is gone. After unloadScript()
  // a failed read leaves no script at all, and step() does nothing.
  if (!entry) return false;
  unloadScript();
  auto bytes = readScript(*entry);
  if (!bytes) return false;
  script_ = std::move(*bytes);
  scriptName_ = cutName(entry->name);
  pc_ = 0;
  scriptIndex_ = entry->index;
  unitCounter_ = 0;
  return true;
}

std::optional<std::vector<std::uint8_t>> ScriptRunner::readScript(const DirectoryEntry& entry) const {
  const auto fileSize = compiledFileSize();
  if (!fileSize) return std::nullopt;
  return readScriptOf(entry, filePath_, *fileSize);
}

bool ScriptRunner::canResumeAt(std::size_t position, std::uint32_t pc, std::uint16_t unitCounter) const {
  if (fileName_.empty() || !header_) return false;
  const auto entry = header_->findByPosition(position);
  const auto bytes = entry ? readScript(*entry) : std::nullopt;
  // The bytes are read afresh from the file, so the loaded script is untouched. With 5 units,
  // counters 0 to 5 are accepted.
  return bytes && isInstructionStart(*bytes, pc) && unitCounter <= countReadUnits(*bytes);
}

void ScriptRunner::unloadScript() {
  script_.clear();
  script_.shrink_to_fit();
  pc_ = 0;
}

void ScriptRunner::step() {
  // True both at the end of a script and with none loaded; neither is an error.
  if (pc_ >= script_.size()) return;
  const std::uint8_t opcode = script_[pc_];
  const auto length = instructionLength(script_, pc_);
  // Traced before the checks, so that the hook also sees an instruction that ends in the error
  // box; without a length it gets the rest of the script.
  trace(length);
  if (!findOpcode(opcode)) {
    showScriptError(kScriptErrorText);
    return;
  }
  if (Opcode(opcode) == Opcode::End) {
    host().endGame();
    return;
  }
  // An instruction whose operands run past the end of the script is as
  // broken as an unknown opcode.
  if (!length) {
    showScriptError(kScriptErrorText);
    return;
  }
  if (const CommandHandler handler = commandHandler(Opcode(opcode))) {
    // The handler may jump or load another script, so neither the opcode nor the length may be
    // used to move pc_ afterwards.
    handler(*this);
    return;
  }
  pc_ += std::uint32_t(*length);
}

void ScriptRunner::trace(std::optional<std::size_t> length) const {
  if (!traceHook_) return;
  const std::span<const std::uint8_t> rest = std::span(script_).subspan(pc_);
  traceHook_(*this, pc_, rest.first(std::min(length.value_or(rest.size()), rest.size())));
}

std::uint16_t ScriptRunner::readNumber() {
  const auto value = getU16(script_, pc_);
  advance(2);
  return value.value_or(0);
}

std::uint32_t ScriptRunner::readTarget() {
  const auto value = getU32(script_, pc_);
  advance(4);
  return value.value_or(0);
}

std::string_view ScriptRunner::readString(std::span<char> buffer) {
  const std::uint16_t length = readNumber();
  // pc_ is not beyond the script here, since advance() in readNumber() has just clamped it, so the
  // subtraction cannot wrap.
  const std::size_t available = std::min<std::size_t>(length, script_.size() - pc_);
  if (buffer.empty()) {
    advance(length);
    return {};
  }
  // One byte is kept for the terminating zero. A string of 300 bytes read into a buffer of 256
  // keeps 255, yet pc_ moves on by 300.
  const std::size_t kept = std::min(available, buffer.size() - 1);
  std::memcpy(buffer.data(), script_.data() + pc_, kept);
  // Applied to the copy, so script_ stays as loaded and the same instruction can be read again.
  textMask().apply(buffer.first(kept));
  buffer[kept] = '\0';
  advance(length);
  return {buffer.data(), kept};
}

void ScriptRunner::advance(std::uint32_t bytes) {
  // Summed in 64 bits: in 32 bits, 100 plus 0xFFFFFFFF would wrap to 99 and move pc_ backwards.
  pc_ = std::uint32_t(std::min<std::uint64_t>(std::uint64_t(pc_) + bytes, script_.size()));
}

bool ScriptRunner::setPc(std::uint32_t p) {
  if (p <= scriptSize()) {
    pc_ = p;
    return true;
  }
  // A refused target leaves pc_ where it was, unless that too lies beyond the script.
  if (pc_ > scriptSize()) pc_ = 0;
  return false;
}

void ScriptRunner::setWindowTitle(std::string_view title) {
  windowTitle_ = cutName(title.substr(0, title.find('\0')));
  // Looked up by the title as cut above; windowTitle_ keeps the script's own title even when a
  // translation is shown.
  if (const std::string* translated = services_.language.find(sclm::TextKind::Title, windowTitle_)) {
    host().setUtf8WindowTitle(*translated);
    return;
  }
  host().setWindowTitle(windowTitle_);
}

void ScriptRunner::showScriptError(std::string_view text) { host().showFatalBox(text, kScriptErrorTitle); }

void ScriptRunner::onLeftClick(std::int32_t, std::int32_t) { host().cancelSkip(); }

void ScriptRunner::onRightClick(std::int32_t, std::int32_t) { host().cancelSkip(); }

void ScriptRunner::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Escape || virtualKey == vk::Numpad0) host().cancelSkip();
}

void ScriptRunner::onKeyDown(std::uint32_t, std::int32_t, std::int32_t) {}

int ScriptRunner::onIdle() {
  step();
  return 1;
}

}  // namespace vex
