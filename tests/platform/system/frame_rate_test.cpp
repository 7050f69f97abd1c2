/*
 * Checks that the frame rate is the lower of the target and the display's refresh rate.
 */
#include <gtest/gtest.h>

#include "platform/system/application.h"

namespace platform {
namespace {

TEST(FrameRates, TheDisplayCapsTheTargetAndAnUnknownOneCountsAsSixtyHertz) {
  struct Case {
    int target, refreshRate, expected;
  };
  // A target of 0 or -1 counts as 60 before the cap, so -1 on a 50 Hz display gives 50.
  for (const Case& given : {Case{100, 0, 60}, Case{100, 60, 60}, Case{100, 144, 100}, Case{30, 60, 30}, Case{-1, 0, 60},
                            Case{0, 144, 60}, Case{-1, 50, 50}}) {
    application::set_targetFrameRate(given.target);
    EXPECT_EQ(application::FrameRate(given.refreshRate), given.expected)
        << given.target << " on a display of " << given.refreshRate;
  }
}

}  // namespace
}  // namespace platform
