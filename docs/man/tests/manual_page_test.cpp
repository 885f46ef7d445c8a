// The manual pages as they are installed: every option a program's --help
// prints is described under OPTIONS of its page, each page has the sections
// of a manual page, and groff formats it without a warning.

#include "tools/program_testing/program_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

const char* const kPrograms[] = {"vex091", "vexrun", "sclm2", "razodize", "bmp2blp"};

fs::path builtPage(const std::string& program) { return fs::path(VEX_MANUAL_PAGE_DIR) / (program + ".1"); }
std::string sourcePage(const std::string& program) { return "docs/man/" + program + ".1"; }

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The options a usage text shows: "-o" and "--long-name" where they start a
// word or follow "[" or "|", so that "utf-8" or "1-based" are none.
std::set<std::string> usageOptions(const std::string& usage) {
  static const std::regex option(R"((?:^|[\[\]| \n])(--?[A-Za-z][A-Za-z0-9-]*))");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
    options.insert((*it)[1]);
  }
  return options;
}

// A line of roff as it reads: font changes and zero-width marks dropped, "\-" a dash.
std::string plainText(std::string line) {
  line = std::regex_replace(line, std::regex(R"(\\f(\(..|\[[^\]]*\]|.))"), "");
  line = std::regex_replace(line, std::regex(R"(\\[&|])"), "");
  return std::regex_replace(line, std::regex(R"(\\-)"), "-");
}

// The tags of the entries under OPTIONS: the lines after each .TP or .TQ.
std::string optionTags(const std::string& page) {
  std::istringstream lines(page);
  std::string tags;
  bool inOptions = false;
  bool tagNext = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH")) inOptions = line == ".SH OPTIONS";
    if (!inOptions) continue;
    if (tagNext) tags += plainText(line) + "\n";
    tagNext = line == ".TP" || line == ".TQ";
  }
  return tags;
}

bool mentions(const std::string& text, const std::string& option) {
  return std::regex_search(text, std::regex("(^|[^A-Za-z0-9-])" + option + "([^A-Za-z0-9-]|$)"));
}

TEST(ManualPageTest, EveryOptionTheUsagePrintsIsDescribedInThePage) {
  for (const std::string program : kPrograms) {
    const ProgramResult help = runProgram({{program, "--help"}, ".", {}});
    ASSERT_EQ(help.status, 0) << program << " --help\n" << help.err;
    const std::string tags = optionTags(readFile(builtPage(program)));
    for (const std::string& option : usageOptions(help.out)) {
      EXPECT_TRUE(mentions(tags, option)) << program << " --help prints " << option << ", but no entry under OPTIONS in "
                                          << sourcePage(program) << " describes it";
    }
  }
}

TEST(ManualPageTest, EveryPageHasTheSectionsOfAManualPage) {
  const char* const sections[] = {".SH NAME",        ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS", ".SH EXIT STATUS",
                                  ".SH FILES",       ".SH ENVIRONMENT", ".SH EXAMPLES", ".SH SEE ALSO"};
  for (const std::string program : kPrograms) {
    const std::string page = readFile(builtPage(program));
    ASSERT_FALSE(page.empty()) << builtPage(program);
    std::size_t previous = 0;
    for (const std::string section : sections) {
      const std::size_t at = page.find("\n" + section + "\n");
      EXPECT_NE(at, std::string::npos) << sourcePage(program) << " has no " << section;
      if (at == std::string::npos) continue;
      EXPECT_GT(at, previous) << sourcePage(program) << ": " << section << " out of order";
      previous = at;
    }
  }
}

// Formatted for a UTF-8 terminal, as man does: groff's default PostScript
// device has no Japanese glyphs for the messages the pages quote.
TEST(ManualPageTest, GroffFormatsEveryPageWithoutWarnings) {
  for (const std::string program : kPrograms) {
    const ProgramResult groff = runProgram({{"/usr/bin/groff", "-man", "-Tutf8", "-ww", "-z", builtPage(program)}, ".", {}});
    EXPECT_EQ(groff.status, 0) << sourcePage(program) << "\n" << groff.err;
    EXPECT_EQ(groff.err, "") << sourcePage(program);
  }
}

}  // namespace
}  // namespace vex::testing
