#pragma once

#include "framework/serialization/game_settings.h"

namespace Ondrix {

// The device's vibration motor. For the main thread.
namespace Vibrator {

enum class iOSVibrateType { Pop, Peek, Nope };

// While it is false, nothing here starts the motor.
inline bool Active = true;

// A launch method: looks up the system's service.
void Start();

void Vibrate();
void AndroidVibrate(float seconds);
void AndroidVibrateCancel();
// There is no such motor on the platforms we build for.
inline void iOSVibrate(iOSVibrateType /*type*/) {}
void EngineVibrate();
bool HasVibrator();

}  // namespace Vibrator

namespace VibratorUtils {

// The same short pulse for every power.
void VibrateWithPower(float power);

}  // namespace VibratorUtils

class VibratorSettings : public Serialization::SettingsModule {
 public:
  static void Describe(Type<VibratorSettings>& type);

  void Initialize() override { SetVibeEnable(vibeEnabled_); }

  bool vibeEnabled() const { return vibeEnabled_; }
  // Switching it on answers with a pulse.
  void SetVibeEnable(bool value);

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;

 private:
  bool vibeEnabled_ = true;
};

}  // namespace Ondrix
