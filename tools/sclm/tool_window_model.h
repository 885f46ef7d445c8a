#pragma once

// The tool window without a screen: the file list, the extension and output
// name boxes, the keywords, and what each button does.  Every box goes to
// the reporter.  The Qt dialog is a view over it; tests drive it directly.

#include "common/game_path.h"
#include "boxes/box_reporter.h"
#include "compiler/convert/command_keywords.h"
#include "tools/sclm/file_list.h"
#include "compiler/source/sclm_text.h"
#include "compiler/source/source_encoding.h"
#include "compiler/convert/tool_variant.h"

#include <string>
#include <string_view>

namespace vex::sclm {

inline constexpr std::string_view kToolSettingsFileName = "razoDize.dat";

class ToolWindowModel {
 public:
  // The extension Search uses keeps at most this many bytes.
  static constexpr std::size_t kMaxSearchExtension = 11;

  ToolWindowModel(ToolVariant variant, GamePath folder, BoxReporter& reporter);

  ToolVariant variant() const { return variant_; }
  FileList& fileList() { return fileList_; }
  const FileList& fileList() const { return fileList_; }
  const std::string& outputName() const { return outputName_; }
  void setOutputName(std::string_view name) { outputName_ = name; }
  const std::string& extension() const { return extension_; }
  void setExtension(std::string_view extension) { extension_ = extension; }
  const CommandKeywords& keywords() const { return keywords_; }
  void setKeywords(const CommandKeywords& keywords) { keywords_ = keywords; }
  // How sources are read: Auto (the default) guesses for each file.
  void setSourceEncoding(SourceEncoding encoding) { sourceEncoding_ = encoding; }

  // The window opens: defaults, then razoDize.dat (listed files that no
  // longer exist are dropped), then sclm2cmd.dat for sclm2.
  void open();
  // sclm2 reads sclm2cmd.dat over the default keywords; razodize has none.
  void loadKeywords();
  // The buttons.
  void search();
  void moveUp() { move(FileList::Direction::Up); }
  void moveDown() { move(FileList::Direction::Down); }
  void deleteItems();
  // Converts every listed file, then links; true after the success box.
  bool convert();
  // The window closes: razoDize.dat (a failure is ignored), then
  // sclm2cmd.dat for sclm2 (a failure is reported).
  void close();

 private:
  void move(FileList::Direction direction);
  bool convertAll();
  void report(SclmText title, std::string_view text, BoxKind kind = BoxKind::Failure);

  ToolVariant variant_;
  GamePath folder_;
  BoxReporter& reporter_;
  FileList fileList_;
  std::string outputName_;
  std::string extension_;
  CommandKeywords keywords_;
  SourceEncoding sourceEncoding_ = SourceEncoding::Auto;
};

}  // namespace vex::sclm
