#pragma once

// A folder of interface catalogues for one test: a PO text compiled with
// msgfmt into FOLDER/LANG/LC_MESSAGES/vex091.mo, and VEX_LOCALE_DIR naming
// the folder while the object lives.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vex::testing {

class CatalogueFolder {
 public:
  CatalogueFolder(const std::string& language, const std::string& po, const char* endianness = "little") {
    std::string pattern = (std::filesystem::temp_directory_path() / "vex-locale-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(mo(language).parent_path());
    std::ofstream(root_ / "source.po") << po;
    const std::string command = "msgfmt --endianness=" + std::string(endianness) + " -o '" + mo(language).string() +
                                "' '" + (root_ / "source.po").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    setenv("VEX_LOCALE_DIR", root_.c_str(), 1);
  }
  CatalogueFolder(const CatalogueFolder&) = delete;
  CatalogueFolder& operator=(const CatalogueFolder&) = delete;
  ~CatalogueFolder() {
    unsetenv("VEX_LOCALE_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path mo(const std::string& language) const { return root_ / language / "LC_MESSAGES" / "vex091.mo"; }

 private:
  std::filesystem::path root_;
};

}  // namespace vex::testing
