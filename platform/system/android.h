#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/system/vibration.h"

// Stands in for the bridge to Android, as far as the way to the vibrator service goes.
namespace platform::android {

inline constexpr std::string_view kVibratorService = "vibrator";

struct VibratorService {
  void Vibrate(std::int64_t milliseconds) const { vibration::Start(milliseconds); }
  void Cancel() const { vibration::Cancel(); }
  bool HasVibrator() const { return vibration::hasMotor(); }
};

// The activity, or the application's context.
struct Context {
  Context GetApplicationContext() const { return {}; }

  VibratorService GetSystemService(std::string_view name) const {
    if (name != kVibratorService) throw std::invalid_argument("There is no system service '" + std::string(name) + "'");
    return {};
  }
};

// The class of the activity that hosts the engine.
struct PlayerClass {
  Context currentActivity() const { return {}; }
};

}  // namespace platform::android
