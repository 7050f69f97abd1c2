/*
 * Collects vibration requests during a frame and sends one to the motor in `LateUpdate`. The
 * switch lives in the user's profile, and both the service and its toggle read it again whenever
 * `ItemCounter::refresh` fires.
 */
#include "game/meta/vibration.h"

#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/clips/click_feedback.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"
#include "platform/ui/widgets/toggle.h"

namespace {

// Empty while vibration is on.
constexpr const char* kSaveKey = "isCanVibration";
constexpr std::int64_t kSwitchedOnMilliseconds = 50;

}  // namespace

void Vibration::Describe(Type<Vibration>& type) {
  type.Base<Component>().State("isCanVibration", &Vibration::isCanVibration);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
  const Ref<Vibration> service = Instance();
  // The longest request of the frame wins: 20, 50 and then 30 leave 50. Against an empty slot the
  // bound is 0, so zero and negative lengths are dropped.
  if (service && service->isCanVibration_ && milliseconds > service->vibrationTime_.value_or(0)) {
    service->vibrationTime_ = milliseconds;
  }
}

void Vibration::ChangeVibration(bool canVib) {
  isCanVibration_ = canVib;
  // Stored inverted: "1" means off and empty text means on, which `OnRefresh` relies on.
  CurrentUser::Instance()->set_Item(kSaveKey, canVib ? "" : "1");
}

void Vibration::OnRefresh() { isCanVibration_ = CurrentUser::Instance()->Item(kSaveKey).empty(); }

void Vibration::Awake() {
  vibrator_ = android::PlayerClass().currentActivity().GetSystemService(android::kVibratorService);
}

void Vibration::Start() {
  OnRefresh();
  ItemCounter::refresh.Add(this, &Vibration::OnRefresh);
}

void Vibration::LateUpdate() {
  if (vibrationTime_) vibrator_.Vibrate(*vibrationTime_);
  // Cleared each frame, or the same request would start the motor again in the next one.
  vibrationTime_.reset();
}

void VibrationSetToggle::Describe(Type<VibrationSetToggle>& type) {
  type.Base<Component>().Field("toggle", &VibrationSetToggle::toggle);
}

void VibrationSetToggle::Start() {
  // Set before the listener is added, so that showing the stored state does not click, sound or
  // write the profile.
  OnRefresh();
  toggle->onValueChanged.Add(this, &VibrationSetToggle::OnValueChanged);
  ItemCounter::refresh.Add(this, &VibrationSetToggle::OnRefresh);
}

void VibrationSetToggle::OnRefresh() { toggle->set_isOn(Vibration::Instance()->isCanVibration()); }

void VibrationSetToggle::OnValueChanged(bool isOn) {
  Ondrix::ClickFeedback::Of(*toggle).Play();
  AudioAssistant::Shot("UIButton");
  Vibration::Instance()->ChangeVibration(isOn);
  // Has to follow `ChangeVibration`, since `Vibrate` ignores requests while the switch is off. The
  // player feels at once that it is on.
  if (isOn) Vibration::Vibrate(kSwitchedOnMilliseconds);
}
