// Linked into every widget test: one QApplication on Qt's offscreen platform
// for all tests, so they run without a display, destroyed before the
// process's own teardown.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OffscreenQtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "widget_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new OffscreenQtEnvironment);

}  // namespace
