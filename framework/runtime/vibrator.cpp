/*
 * Drives the Android motor through system handles that are looked up once and kept, and stores the
 * on/off setting. `VibratorSettings` copies that setting into `Vibrator::Active`, which the
 * functions that start the motor test; cancelling works regardless.
 */
#include "framework/runtime/vibrator.h"

#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"
#include "platform/system/android.h"

namespace Ondrix {
namespace {

constexpr float kDefaultSeconds = 0.1f;
constexpr float kTickSeconds = 0.02f;
constexpr float kSwitchedOnSeconds = 0.3f;

// Members are initialised in the order of declaration, and the later ones use the earlier, so this
// order must stay.
struct Handles {
  android::PlayerClass playerClass;
  android::Context currentActivity = playerClass.currentActivity();
  android::VibratorService vibrator = currentActivity.GetSystemService(android::kVibratorService);
  android::Context context = currentActivity.GetApplicationContext();
};

const Handles& Bridge() {
  static const Handles handles;
  return handles;
}

}  // namespace

namespace Vibrator {

void Start() { Bridge(); }

void Vibrate() {
  AndroidVibrate(kDefaultSeconds);
  iOSVibrate(iOSVibrateType::Pop);
}

void AndroidVibrate(float seconds) {
  // In whole milliseconds: 0.1 gives 100, and less than 0.001 gives 0.
  if (Active) Bridge().vibrator.Vibrate(static_cast<std::int64_t>(seconds * 1000));
}

void AndroidVibrateCancel() { Bridge().vibrator.Cancel(); }

void EngineVibrate() {
  if (Active) vibration::Pulse();
}

bool HasVibrator() { return Bridge().context.GetSystemService(android::kVibratorService).HasVibrator(); }

}  // namespace Vibrator

void VibratorUtils::VibrateWithPower(float /*power*/) {
  Vibrator::AndroidVibrate(kTickSeconds);
  Vibrator::iOSVibrate(Vibrator::iOSVibrateType::Peek);
}

void VibratorSettings::Describe(Type<VibratorSettings>& type) { type.Base<SettingsModule>(); }

void VibratorSettings::SetVibeEnable(bool value) {
  // Set before the comparison, since `Initialize` passes the value already stored and must still
  // reach `Active`. It also silences the pulse below when the setting is switched off.
  Vibrator::Active = value;
  if (std::exchange(vibeEnabled_, value) == value) return;
  SetDirty();
  Vibrator::AndroidVibrate(kSwitchedOnSeconds);
  Vibrator::iOSVibrate(Vibrator::iOSVibrateType::Pop);
}

void VibratorSettings::Serialize(Serialization::Writer& writer) const { writer.Write("vibe", vibeEnabled_); }

void VibratorSettings::Deserialize(const Serialization::Reader& reader) { reader.Read("vibe", vibeEnabled_); }

}  // namespace Ondrix
