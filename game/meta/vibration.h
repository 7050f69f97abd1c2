#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/scene_assistant.h"
#include "platform/system/android.h"

namespace platform {
class Toggle;
}

// Sends each frame's longest request to the device's motor, unless the player has switched vibration off.
class Vibration : public SceneAssistant<Vibration> {
 public:
  static void Describe(Type<Vibration>& type);

  // Does nothing in a scene without the service.
  static void Vibrate(std::int64_t milliseconds);

  bool isCanVibration() const { return isCanVibration_; }
  void ChangeVibration(bool canVib);
  // Reads the switch from the profile.
  void OnRefresh();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  android::VibratorService vibrator_;
  std::optional<std::int64_t> vibrationTime_;
  bool isCanVibration_ = true;
};

class VibrationSetToggle : public Component {
 public:
  static void Describe(Type<VibrationSetToggle>& type);

  Ref<Toggle> toggle;

  void Start() override;

 private:
  void OnRefresh();
  void OnValueChanged(bool isOn);
};
