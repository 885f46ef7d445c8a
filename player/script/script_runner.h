#pragma once

// The interpreter of the compiled script, itself a scene: while it is
// current, every idle call executes exactly one instruction.  An instruction
// that has to wait enters a scene of its own; when that scene finishes the
// runner is current again and goes on with the next instruction.

#include "common/compiled_script.h"
#include "common/system_time.h"
#include "player/host/scene.h"
#include "player/host/script_progress.h"
#include "player/script/read_flags.h"
#include "player/script/script_services.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class ScriptRunner : public Scene, public ScriptProgress {
 public:
  // Longest file name, script name and window title kept, in bytes.
  static constexpr std::size_t kMaxNameLength = 255;

  // Called before each instruction executes, with its offset and its bytes
  // (up to the end of the script when it runs past it).
  using TraceHook =
      std::function<void(const ScriptRunner& runner, std::uint32_t offset, std::span<const std::uint8_t> bytes)>;

  ScriptRunner(SceneHost& host, ScriptServices services);

  // Start of a game: enters the runner, opens the compiled script and loads
  // script 0.  Each failure shows its "強制終了" box; false then.
  bool begin();
  // Loads script 0 of the open compiled script, to play from its start;
  // on failure the "強制終了" box, and false.
  bool loadFirstScript();

  // Finds the first "*.asm" of the game folder in name order, checks its magic and keeps a
  // copy of its header.  False if there is none, it cannot be read, the magic
  // differs or the header is not inside the file.
  bool open();
  // Loads the script at directory position k (looked up by that entry's name).
  bool loadScriptByIndex(std::size_t position);
  // Loads the script at directory position k to play on from the
  // instruction at `pc`, its read units counted as they would be there.
  // False, with no script loaded, when there is no such script.
  bool startAt(std::size_t position, std::uint32_t pc);
  // Whether a saved place fits the open compiled script: the script at
  // directory position k exists, an instruction of it starts at `pc` (or pc
  // is its end) and `unitCounter` does not exceed its read units.  Nothing
  // is loaded.
  bool canResumeAt(std::size_t position, std::uint32_t pc, std::uint16_t unitCounter) const;
  // Loads the first script whose name matches over the shorter length, ASCII
  // case ignored, and starts it at offset 0.  On failure no script is loaded.
  bool loadScriptByName(std::string_view name);
  // Executes the instruction at pc.  Does nothing while no script is loaded
  // or pc has reached the end.
  void step();

  // Operand readers: each reads at pc and moves pc past what it read.  Bytes
  // beyond the script read as 0 and leave pc at the end.
  std::uint16_t readNumber();
  std::uint32_t readTarget();
  // Unmasks a string operand into `buffer`, cut to buffer.size() - 1 bytes,
  // terminated with a zero; returns the text.  pc moves past the whole operand.
  std::string_view readString(std::span<char> buffer);
  // Moves pc forward by `bytes`, at most to the end of the script.
  void advance(std::uint32_t bytes);

  // Accepts p up to the script's size; otherwise false, and pc goes back to
  // 0 if it lies beyond the script.
  bool setPc(std::uint32_t p);
  std::uint32_t pc() const { return pc_; }
  std::uint16_t scriptIndex() const { return scriptIndex_; }
  std::uint16_t unitCounter() const { return unitCounter_; }
  void setUnitCounter(std::uint16_t count) { unitCounter_ = count; }
  const std::string& windowTitle() const { return windowTitle_; }
  // Keeps the title (Shift-JIS, cut to 255 bytes) and shows it as the caption.
  void setWindowTitle(std::string_view title);
  bool instantText() const override { return instantText_; }
  void setInstantText(bool on) override { instantText_ = on; }

  bool hasScript() const { return !script_.empty(); }
  std::span<const std::uint8_t> script() const { return script_; }
  std::uint32_t scriptSize() const { return std::uint32_t(script_.size()); }
  const std::string& scriptName() const { return scriptName_; }
  const std::string& fileName() const { return fileName_; }
  // The compiled script file open, once open() found it.
  const std::filesystem::path& filePath() const { return filePath_; }
  const SystemTime& fileTime() const { return fileTime_; }
  std::uint16_t scriptCount() const { return scriptCount_; }
  const std::optional<CompiledScriptHeader>& header() const { return header_; }
  // The mask of the open compiled script's strings; this build's while none is open.
  TextMask textMask() const { return header_ ? header_->textMask() : TextMask(); }

  // A message's text, kept for the page (so that it can be drawn again) and
  // written into the backlog.
  void appendMessageText(std::string_view text) override;
  // The line and page codes of the script, kept for the page and the
  // backlog the same way.
  void messageControl(int code) override;

  // The read-flag table of the open compiled script.  open() loads it from
  // "savedata\Yonda.dat", or builds a fresh one when that file is missing or
  // made for another compiled script; the end of the game saves it.
  bool loadReadFlags();
  bool buildReadFlags();
  // Writes the file atomically; false if there is no table or it fails.
  bool saveReadFlags() const;
  const ReadFlags& readFlags() const { return readFlags_; }
  // Counts the next read unit of the loaded script; true if it was read.
  bool nextUnitIsRead();
  // Counts the read unit that starts now and tells whether to pass it.
  bool skipDecision() override;
  // Marks the unit passed last as read.
  void markUnitRead() override;
  void returnToScript() override;
  // The unit counter for pc after a jump, from the label records.
  void syncUnitCounter();
  // pc = target (refused beyond the script), then syncUnitCounter.
  void continueAt(std::uint32_t target) override;

  // The "スクリプトエラー" box, whose only button ends the game.
  void showScriptError(std::string_view text);
  void setTraceHook(TraceHook hook) { traceHook_ = std::move(hook); }
  const ScriptServices& services() const { return services_; }

  // Clicks and Escape or keypad 0 stop skipping; key presses do nothing.
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  void onRightClick(std::int32_t x, std::int32_t y) override;
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Executes one instruction; always asks to be called again.
  int onIdle() override;

 private:
  void unloadScript();
  // Loads the script of a directory entry, as loadScriptByName does once it
  // has found the entry.
  bool loadEntry(const std::optional<DirectoryEntry>& entry);
  // The bytes of a directory entry's script; a file cut short leaves the
  // missing bytes 0, which read as `end`.
  std::optional<std::vector<std::uint8_t>> readScript(const DirectoryEntry& entry) const;
  std::optional<std::uint64_t> compiledFileSize() const;
  void trace(std::optional<std::size_t> length) const;
  ReadFlags freshReadFlags();

  ScriptServices services_;
  std::optional<CompiledScriptHeader> header_;
  std::vector<std::uint8_t> script_;
  std::uint32_t pc_ = 0;
  std::uint16_t scriptIndex_ = 0;
  std::string fileName_;
  std::filesystem::path filePath_;
  std::string scriptName_;
  std::string windowTitle_;
  bool instantText_ = false;
  SystemTime fileTime_;
  std::uint16_t scriptCount_ = 0;
  std::uint16_t unitCounter_ = 0;
  ReadFlags readFlags_;
  TraceHook traceHook_;
};

}  // namespace vex
