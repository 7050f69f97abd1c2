/*
 * Checks through the journal of platform calls that the vibration setting gates the motor. Journal
 * entries are taken after each step, so an expectation covers what happened since the previous
 * one.
 */
#include "framework/runtime/vibrator.h"

#include "framework/serialization/game_settings.h"
#include "platform/system/journal.h"
#include "tests/framework/framework_test.h"

namespace Ondrix {
namespace {

using Serialization::GameSettings;
using testing::ElementsAre;
using testing::IsEmpty;

using VibratorTest = test::FrameworkTest;

TEST_F(VibratorTest, TheVibrationSwitchSilencesTheMotorAndAnswersWhenTurnedOn) {
  GameSettings& stored = GameSettings::Load();
  const auto module = stored.GetModule<VibratorSettings>();
  const auto useTheMotor = [] {
    Vibrator::Vibrate();
    // 1.5 milliseconds, cut down to 1.
    Vibrator::AndroidVibrate(0.0015f);
    VibratorUtils::VibrateWithPower(1);
    Vibrator::EngineVibrate();
    Vibrator::AndroidVibrateCancel();
    return journal::Take();
  };

  // Already on, so there is neither a pulse nor anything to save.
  module->SetVibeEnable(true);
  EXPECT_THAT(journal::Take(), IsEmpty());
  EXPECT_FALSE(stored.isDirty());
  EXPECT_THAT(useTheMotor(), ElementsAre("vibrate:100", "vibrate:1", "vibrate:20", "vibrate:250", "vibrate:cancel"));

  module->SetVibeEnable(false);
  EXPECT_TRUE(stored.isDirty());
  // Cancelling still gets through while vibration is off.
  EXPECT_THAT(useTheMotor(), ElementsAre("vibrate:cancel"));

  module->SetVibeEnable(true);
  EXPECT_THAT(journal::Take(), ElementsAre("vibrate:300"));
}

}  // namespace
}  // namespace Ondrix
