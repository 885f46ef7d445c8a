/*
 * Checks the display decision and its printed message by changing the process's own environment.
 * Each case sets all three variables before asking, and they are not restored afterwards.
 */
#include "tools/display/display_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace vex {
namespace {

// A null pointer stands for a variable that is unset, which differs from an empty string.
struct Environment {
  const char* qtPlatform;
  const char* wayland;
  const char* display;
};

void set(const char* name, const char* value) {
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

// All three are written each time, so nothing carries over from the case before.
void use(const Environment& environment) {
  set("QT_QPA_PLATFORM", environment.qtPlatform);
  set("WAYLAND_DISPLAY", environment.wayland);
  set("DISPLAY", environment.display);
}

TEST(DisplayCheck, TellsWhyNoWindowCanOpen) {
  struct Case {
    Environment environment;
    std::optional<std::string> reason;
  };
  // The ":97" case needs a machine where no X server answers at that number. The last two cases
  // pass without DISPLAY because the other variables are looked at first.
  const Case cases[] = {
      {{nullptr, nullptr, nullptr}, "DISPLAY is not set"},
      {{nullptr, nullptr, ""}, "DISPLAY is not set"},
      {{nullptr, nullptr, ":97"}, "the X display :97 does not answer"},
      {{"offscreen", nullptr, nullptr}, std::nullopt},
      {{nullptr, "wayland-0", nullptr}, std::nullopt},
  };
  for (const Case& c : cases) {
    use(c.environment);
    EXPECT_EQ(missingDisplayReason(), c.reason) << (c.environment.display ? c.environment.display : "(unset)");
  }
}

TEST(DisplayCheck, PointsToTheCommandLineOnlyWithoutADisplay) {
  use({nullptr, nullptr, nullptr});
  std::ostringstream err;
  EXPECT_TRUE(reportMissingDisplay("bmp2blp", "usage: bmp2blp FILE...\n", err));
  EXPECT_EQ(err.str(),
            "bmp2blp: the tool window needs a display, and there is none (DISPLAY is not set).\n"
            "Without a display, use the command line:\n\n"
            "usage: bmp2blp FILE...\n");

  // With a platform named, the function must return false and write nothing.
  use({"offscreen", nullptr, nullptr});
  std::ostringstream silent;
  EXPECT_FALSE(reportMissingDisplay("bmp2blp", "usage\n", silent));
  EXPECT_EQ(silent.str(), "");
}

}  // namespace
}  // namespace vex
