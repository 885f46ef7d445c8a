/*
 * Reads the authoring guide into a list of examples. One-line HTML comments serve as marks that
 * hold a kind, a colon and arguments, and each takes the next fenced block. readGuide finds the
 * marks, blockAfter cuts out the block, and Reader stores it in the example that the first
 * argument names. An example mark has to come before the other kinds for the same name. Errors in
 * the marks are collected in mistakes and reading goes on.
 */
#include "docs/tests/guide_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vex::testing {
namespace {

constexpr std::string_view kMarkStart = "<!-- ";
constexpr std::string_view kMarkEnd = " -->";
constexpr std::string_view kFence = "```";

std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// The fenced block that starts at or after line `at`; `at` ends after it.
std::optional<std::string> blockAfter(const std::vector<std::string>& lines, std::size_t& at) {
  while (at < lines.size() && !lines[at].starts_with(kFence)) ++at;
  // The search passes over other marks as well, so each mark needs a block of its own.
  if (at == lines.size()) return std::nullopt;
  std::string block;
  // Each line gets its LF back. An empty block gives an empty string, which callers can tell from
  // a missing block.
  for (++at; at < lines.size() && !lines[at].starts_with(kFence); ++at) block += lines[at] + "\n";
  if (at == lines.size()) return std::nullopt;
  ++at;
  return block;
}

class Reader {
 public:
  Reader(std::vector<std::string>& mistakes) : mistakes_(mistakes) {}

  void take(std::string_view kind, const std::vector<std::string>& arguments, std::string block) {
    if (arguments.empty()) return mistakes_.push_back(std::string(kind) + " mark without a name");
    if (kind == "example") return addFile(arguments, std::move(block));
    GuideExample* example = find(arguments[0]);
    if (!example) return mistakes_.push_back(std::string(kind) + " " + arguments[0] + " before any file of it");
    if (kind == "vexrun") {
      takeVexrunOptions(*example, arguments);
      example->trace = std::move(block);
    } else if (kind == "check") {
      example->problems = std::move(block);
    } else if (kind == "check-sources") {
      example->sourceProblems = std::move(block);
    } else if (kind == "sclm2") {
      example->compileError = std::move(block);
    } else if (kind == "pot") {
      example->textTemplate = std::move(block);
    } else if (kind == "translated") {
      example->translatedTrace = std::move(block);
    } else if (kind == "decompiled" || kind == "po") {
      if (arguments.size() < 2) return mistakes_.push_back(std::string(kind) + " " + arguments[0] + " names no file");
      GuideFile file{arguments[1], std::move(block)};
      if (kind == "po") {
        example->translation = std::move(file);
      } else {
        example->decompiled.push_back(std::move(file));
      }
    } else {
      mistakes_.push_back("unknown mark " + std::string(kind));
    }
  }

  std::vector<GuideExample> examples() { return std::move(examples_); }

 private:
  void addFile(const std::vector<std::string>& arguments, std::string block) {
    if (arguments.size() < 2) return mistakes_.push_back("example " + arguments[0] + " names no file");
    GuideExample* example = find(arguments[0]);
    if (!example) {
      example = &examples_.emplace_back();
      example->name = arguments[0];
    }
    // The mark of any file may name the compiler, and the last one to do so wins.
    if (arguments.size() > 2) example->compiler = arguments[2];
    example->files.push_back({arguments[1], std::move(block)});
  }

  static void takeVexrunOptions(GuideExample& example, const std::vector<std::string>& arguments) {
    for (std::size_t k = 1; k < arguments.size(); ++k) {
      // status=3 sets playStatus to 3, read from offset 7, just past the prefix; other arguments
      // go to vexrun in their order.
      if (arguments[k].starts_with("status=")) {
        example.playStatus = std::stoi(arguments[k].substr(7));
      } else {
        example.vexrunOptions.push_back(arguments[k]);
      }
    }
  }

  GuideExample* find(const std::string& name) {
    // The pointer goes stale once another example is added, as the vector may move its elements.
    const auto found = std::ranges::find(examples_, name, &GuideExample::name);
    return found == examples_.end() ? nullptr : &*found;
  }

  std::vector<std::string>& mistakes_;
  std::vector<GuideExample> examples_;
};

}  // namespace

std::vector<GuideExample> readGuide(const std::filesystem::path& guide, std::vector<std::string>& mistakes) {
  std::ifstream in(guide);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // An empty file counts as unreadable too; the loop then has nothing to do and the list comes
  // back empty.
  if (lines.empty()) mistakes.push_back("cannot read " + guide.string());

  Reader reader(mistakes);
  for (std::size_t at = 0; at < lines.size();) {
    const std::string& line = lines[at++];
    if (!line.starts_with(kMarkStart) || !line.ends_with(kMarkEnd)) continue;
    const std::string_view mark =
        std::string_view(line).substr(kMarkStart.size(), line.size() - kMarkStart.size() - kMarkEnd.size());
    // In "vexrun: starter status=3" the kind is vexrun and the arguments are starter and status=3.
    // A comment that merely contains a colon and a space is taken for a mark too, and its unknown
    // kind becomes a mistake.
    const std::size_t colon = mark.find(": ");
    if (colon == std::string_view::npos) continue;  // an ordinary comment
    auto block = blockAfter(lines, at);
    if (!block) {
      mistakes.push_back("no block after " + line);
      continue;
    }
    reader.take(mark.substr(0, colon), words(mark.substr(colon + 2)), std::move(*block));
  }
  return reader.examples();
}

}  // namespace vex::testing
