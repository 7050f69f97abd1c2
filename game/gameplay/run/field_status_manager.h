#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "game/gameplay/level/button_controller.h"
#include "game/gameplay/run/session_assistant.h"
#include "platform/base/color.h"
#include "platform/content/template.h"

namespace platform {
class ClipPlayer;
class Image;
class Slider;
class Text;
}  // namespace platform

namespace Ondrix::UI {
class UIOutline2;
}

// The time bar and the combo. The bar drains from the first press on and ends the run when it is empty. Kills refill
// it, and each one that leaves it full earns a point more than the last.
class FieldStatusManager : public Component {
 public:
  static void Describe(Type<FieldStatusManager>& type);

  Ref<ClipPlayer> ani;
  std::string timeAddClip = "Add";
  std::string resetClip = "reset";
  Ref<Slider> timeBar;
  Ref<Slider> comboBar;
  Ref<Image> barImage;
  // Its object is shown only during the warning.
  Ref<Image> warningImage;
  Ref<Ondrix::UI::UIOutline2> barOutline;
  Color warningColor;
  Color normalColor;
  Color addOutlineColor;
  // The warning starts below this, and lasts until the bar is half full again.
  float warningValue = 0.3f;
  // The drain, in bars a second.
  float multiply = 0;
  Ref<Transform> addPoinEffectPos;
  Template uiTextEffect;
  Ref<Text> lifeLbl;
  Ref<Text> maxComboLbl;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void MeasureCapacities();
  void PlayClip(const std::string& clip);

  void OnChangeMode(SessionAssistant::Mode mode);
  void StopFollowingRun();
  void OnResurrection();
  void OnButtonClicked(ButtonController::ButtonType type);
  void OnChangeSpawnObjectIndex(int index);
  void OnKillMonster(int hp);

  Routine IRoutine();
  void Drain();
  void SetWarning(bool isWarning);
  // Moves the warning's color between white and red.
  void Pulse();
  void HideWarningGradient();

  void SetCombo(int count);
  void ScoreCombo();
  Routine IAddPointEffect();

  float inv_MaxLife_ = 0;
  float inv_MaxCombo_ = 0;
  int MaxComboCount_ = 0;
  int comboCount_ = 0;
  bool isWarning_ = false;

  float warningSeconds_ = 0;
  RoutineHandle drain_;
  RoutineHandle flash_;

  Color initialBarColor_;
  Color initialOutlineColor_;
  float initialOutlineSize_ = 0;
};
