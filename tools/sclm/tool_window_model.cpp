/*
 * Holds the state behind the tool window and carries out its actions on it. open() replaces that
 * state with the defaults and then whatever the settings and keyword files supply; the buttons
 * then change the file list or hand it, in list order, to the converter and the linker. close()
 * writes the state back, so open() has to come first or the saved settings are overwritten with
 * empty ones.
 */
#include "tools/sclm/tool_window_model.h"

#include "compiler/convert/converter.h"
#include "compiler/convert/linker.h"
#include "compiler/source/sclm_text.h"
#include "compiler/source/sjis_cut.h"
#include "tools/sclm/tool_settings.h"

#include <system_error>

namespace vex::sclm {

ToolWindowModel::ToolWindowModel(ToolVariant variant, GamePath folder, BoxReporter& reporter)
    : variant_(variant), folder_(std::move(folder)), reporter_(reporter), fileList_(allowsMultipleSelection(variant)) {}

void ToolWindowModel::open() {
  const ToolSettings defaults;
  outputName_ = defaults.outputName;
  extension_ = defaults.extension;
  fileList_.clear();

  const auto settingsPath = folder_.resolve(kToolSettingsFileName);
  // A path that does not resolve and a file that cannot be read both end as nullopt, which leaves
  // the defaults set above.
  if (const auto settings = settingsPath ? ToolSettings::load(*settingsPath) : std::nullopt) {
    outputName_ = settings->outputName;
    extension_ = settings->extension;
    for (const std::string& name : settings->fileNames) {
      const auto path = folder_.resolve(name);
      std::error_code error;
      // The overload with an error code makes a missing or unreadable file count as not regular
      // instead of throwing.
      if (path && std::filesystem::is_regular_file(*path, error)) {
        fileList_.append(name);
      }
    }
  }
  loadKeywords();
}

void ToolWindowModel::loadKeywords() {
  // Reset first, so that keywords from an earlier load do not survive when the variant has no
  // command settings or the path does not resolve.
  keywords_ = CommandKeywords{};
  if (!hasCommandSettings(variant_)) {
    return;
  }
  if (const auto keywordsPath = folder_.resolve(kKeywordsFileName)) {
    keywords_.load(*keywordsPath);
  }
}

void ToolWindowModel::search() {
  fileList_.clear();
  // Only the pattern uses the cut text: extension_ keeps its full length, and close() saves it
  // that way. An extension of "txt" gives the pattern "*.txt". The list is already empty by now,
  // so a search without an extension loses the old list too.
  const std::string_view extension = cutSjis(extension_, kMaxSearchExtension);
  if (extension.empty()) {
    return report(SclmText::Oops, sclmText(SclmText::NoExtension));
  }
  const std::string pattern = std::string("*.").append(extension);
  for (const GamePath::Listing& file : folder_.listFiles("", pattern)) {
    fileList_.append(file.sjisName);
  }
  if (fileList_.empty()) {
    report(SclmText::Oops, noFilesFound(pattern));
  }
}

void ToolWindowModel::move(FileList::Direction direction) {
  if (fileList_.empty()) {
    return report(SclmText::Oops, sclmText(SclmText::NoFileToMove));
  }
  if (!fileList_.moveCurrent(direction)) {
    report(SclmText::ResultReport, sclmText(SclmText::NotSelected));
  }
}

void ToolWindowModel::deleteItems() {
  if (fileList_.empty()) {
    return report(SclmText::Oops, sclmText(SclmText::NoFileToDelete));
  }
  // With multiple selection the selected items go; otherwise the current one does, and
  // removeCurrent() itself tells whether there was one.
  if (fileList_.multipleSelection()) {
    if (!fileList_.anySelected()) {
      return report(SclmText::ResultReport, sclmText(SclmText::NotSelected));
    }
    return fileList_.removeSelected();
  }
  if (!fileList_.removeCurrent()) {
    report(SclmText::ResultReport, sclmText(SclmText::NotSelected));
  }
}

bool ToolWindowModel::convert() {
  if (fileList_.empty()) {
    report(SclmText::Oops, sclmText(SclmText::NoFileToConvert));
    return false;
  }
  // The short circuit keeps the linker from running unless all files converted. No box is added
  // here on failure, as both steps were given the reporter.
  if (!convertAll() || !Linker(reporter_).link(folder_, fileList_.names(), outputName_)) {
    return false;
  }
  report(SclmText::Finished, sclmText(SclmText::ConvertedAndLinked), BoxKind::Success);
  return true;
}

bool ToolWindowModel::convertAll() {
  Converter converter(variant_, keywords_, reporter_, sourceEncoding_);
  // The first failure ends the loop, so the names after it are not tried.
  for (const std::string& name : fileList_.names()) {
    if (!converter.convert(folder_, name)) {
      return false;
    }
  }
  return true;
}

void ToolWindowModel::close() {
  ToolSettings settings{outputName_, extension_, fileList_.names()};
  if (const auto settingsPath = folder_.resolve(kToolSettingsFileName)) {
    settings.save(*settingsPath);
  }
  if (!hasCommandSettings(variant_)) {
    return;
  }
  const auto keywordsPath = folder_.resolve(kKeywordsFileName);
  // An unresolved path counts as a failed save, so the user hears of it either way.
  if (!keywordsPath || !keywords_.save(*keywordsPath)) {
    report(SclmText::Oops, sclmText(SclmText::CommandSaveFailed));
  }
}

void ToolWindowModel::report(SclmText title, std::string_view text, BoxKind kind) {
  reporter_.show(sclmText(title), text, kind);
}

}  // namespace vex::sclm
