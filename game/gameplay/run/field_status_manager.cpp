/*
 * Runs the time bar that a run lives on, and the combo that full bars build. MeasureCapacities
 * turns the outfit and the project's defaults into a drain rate and a combo limit; the first
 * button press starts the drain routine, kills refill the bar, and an empty bar kills the player.
 * A kill that fills the bar raises the combo and scores it, while one that does not resets it.
 * OnDisable drops the subscriptions made for following a run.
 */
#include "game/gameplay/run/field_status_manager.h"

#include <algorithm>

#include "framework/ui/widgets/ui_outline2.h"
#include "game/gameplay/effects/my_ui_text_effect.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/project.h"
#include "game/gameplay/run/score_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/ease.h"
#include "platform/data/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/slider.h"

namespace {

constexpr float kStartValue = 0.5f;
// When warningValue is set lower than this, the gap keeps the warning from flickering on and off
// around one threshold.
constexpr float kWarningEndValue = 0.5f;
constexpr float kWarningPulseSeconds = 0.2f;
constexpr float kFlashOutlineSize = 5;
constexpr float kFlashSeconds = 0.1f;

bool IsClockRunning() {
  return SessionAssistant::Instance()->isPlaying() && !LevelManager::current->isGameModeTransition;
}

void SetOutline(Ondrix::UI::UIOutline2& outline, Color color, float size) {
  outline.color = color;
  outline.outlineSize = size;
  outline.MarkMeshDirty();
}

}  // namespace

void FieldStatusManager::Describe(Type<FieldStatusManager>& type) {
  type.Base<Component>()
      .Field("ani", &FieldStatusManager::ani)
      .Field("timeAddClip", &FieldStatusManager::timeAddClip)
      .Field("resetClip", &FieldStatusManager::resetClip)
      .Field("timeBar", &FieldStatusManager::timeBar)
      .Field("comboBar", &FieldStatusManager::comboBar)
      .Field("barImage", &FieldStatusManager::barImage)
      .Field("warningImage", &FieldStatusManager::warningImage)
      .Field("barOutline", &FieldStatusManager::barOutline)
      .Field("warningColor", &FieldStatusManager::warningColor)
      .Field("normalColor", &FieldStatusManager::normalColor)
      .Field("addOutlineColor", &FieldStatusManager::addOutlineColor)
      .Field("warningValue", &FieldStatusManager::warningValue)
      .Field("multiply", &FieldStatusManager::multiply)
      .Field("addPoinEffectPos", &FieldStatusManager::addPoinEffectPos)
      .Field("uiTextEffect", &FieldStatusManager::uiTextEffect)
      .Field("lifeLbl", &FieldStatusManager::lifeLbl)
      .Field("maxComboLbl", &FieldStatusManager::maxComboLbl)
      .State("inv_MaxLife", &FieldStatusManager::inv_MaxLife_)
      .State("inv_MaxCombo", &FieldStatusManager::inv_MaxCombo_)
      .State("MaxComboCount", &FieldStatusManager::MaxComboCount_)
      .State("comboCount", &FieldStatusManager::comboCount_)
      .State("isWarning", &FieldStatusManager::isWarning_);
}

void FieldStatusManager::Awake() { initialBarColor_ = barImage->color(); }

void FieldStatusManager::OnEnable() {
  HideWarningGradient();
  isWarning_ = false;
  barImage->set_color(initialBarColor_);
  PlayClip(resetClip);
  timeBar->set_value(kStartValue);

  const Ref<SessionAssistant> session = SessionAssistant::Instance();
  session->OnChangePlayMode.Add(this, &FieldStatusManager::OnChangeMode);
  OnChangeMode(session->mode());
  MeasureCapacities();
}

void FieldStatusManager::Start() {
  timeBar->set_minValue(0);
  timeBar->set_maxValue(1);
  SessionAssistant::Instance()->OnResurrection.Add(this, &FieldStatusManager::OnResurrection);
  initialOutlineColor_ = barOutline->color;
  initialOutlineSize_ = barOutline->outlineSize;
}

void FieldStatusManager::OnDisable() {
  if (const Ref<SessionAssistant> session = SessionAssistant::Instance()) {
    session->OnChangePlayMode.Remove(this, &FieldStatusManager::OnChangeMode);
  }
  StopFollowingRun();
  flash_.Stop();
  comboCount_ = 0;
}

void FieldStatusManager::MeasureCapacities() {
  const Ref<Project> project = Project::Instance();
  const Ref<CharacterManager> outfit = CharacterManager::Instance();

  const float life = project->DefaultHP + outfit->curLife;
  // The inverse is the share of a full bar lost each second: 6.25 seconds plus a bonus of 1.75
  // make 8, so 0.125, and the half bar at the start lasts 4 seconds at that rate.
  inv_MaxLife_ = 1 / life;
  lifeLbl->set_text(ToText(life));

  MaxComboCount_ = project->DefaultCombo + static_cast<int>(outfit->maxCombo);
  inv_MaxCombo_ = 1 / (outfit->maxCombo + project->DefaultCombo);
  maxComboLbl->set_text(ToText(MaxComboCount_));
  SetCombo(0);
}

void FieldStatusManager::PlayClip(const std::string& clip) {
  ani->Stop();
  ani->Play(clip);
}

void FieldStatusManager::OnChangeMode(SessionAssistant::Mode mode) {
  if (mode == SessionAssistant::Mode::Menu) {
    drain_.Stop();
    return;
  }
  timeBar->set_value(kStartValue);
  ButtonController::OnButtonClicked.Add(this, &FieldStatusManager::OnButtonClicked);
  LevelManager::OnKillMonster.Add(this, &FieldStatusManager::OnKillMonster);
  LevelManager::OnChangeSpawnObjectIndex.Add(this, &FieldStatusManager::OnChangeSpawnObjectIndex);
}

void FieldStatusManager::StopFollowingRun() {
  ButtonController::OnButtonClicked.RemoveAll(this);
  LevelManager::OnKillMonster.RemoveAll(this);
  LevelManager::OnChangeSpawnObjectIndex.RemoveAll(this);
}

void FieldStatusManager::OnResurrection() {
  timeBar->set_value(timeBar->maxValue());
  PlayClip(timeAddClip);
}

void FieldStatusManager::OnButtonClicked(ButtonController::ButtonType) {
  // Unsubscribing makes this a one-time start: the clock waits for the player's first press, and
  // later presses do not start a second drain.
  ButtonController::OnButtonClicked.Remove(this, &FieldStatusManager::OnButtonClicked);
  multiply = inv_MaxLife_;
  drain_ = StartRoutine(IRoutine());
}

void FieldStatusManager::OnChangeSpawnObjectIndex(int) {
  // CurDecTime acts as a factor on the basic rate. At 0.125 a factor of 2 gives 0.25, emptying a
  // full bar in 4 seconds, while a factor of 10 would give 1.25 and is held to an HPMultiplyMax of
  // 1.
  multiply = std::min(Project::Instance()->HPMultiplyMax, LevelManager::current->CurDecTime() * inv_MaxLife_);
}

void FieldStatusManager::OnKillMonster(int hp) {
  // At 0.15 per hit point, a target of 2 lifts the bar from 0.5 to 0.8, which falls short and
  // resets the combo; a second one straight after fills the bar and scores.
  timeBar->set_value(timeBar->value() + Project::Instance()->incHPPerKillMonster * hp);
  PlayClip(timeAddClip);
  if (timeBar->value() >= 1) {
    ScoreCombo();
  } else {
    SetCombo(0);
  }
}

Routine FieldStatusManager::IRoutine() {
  while (true) {
    // Sampled before the yield, because the time::delta() read afterwards covers the frame in
    // between: a frame that began with the clock stopped costs nothing.
    const bool drainsNext = IsClockRunning();
    co_yield NextFrame{};
    if (isWarning_) Pulse();
    if (drainsNext) Drain();
  }
}

void FieldStatusManager::Drain() {
  timeBar->set_value(timeBar->value() - multiply * time::delta());
  const float left = timeBar->value();
  if (!isWarning_ && left < warningValue) SetWarning(true);
  if (isWarning_ && left >= kWarningEndValue) SetWarning(false);
  if (left > 0) return;
  LevelManager::current->PlayerDie(true);
  // Just the gradient goes; isWarning_ and the bar's colour stay until a later Drain finds the bar
  // at kWarningEndValue or above, as after OnResurrection fills it.
  HideWarningGradient();
}

void FieldStatusManager::SetWarning(bool isWarning) {
  isWarning_ = isWarning;
  barImage->set_color(isWarning ? warningColor : normalColor);
  HideWarningGradient();
  if (!isWarning) return;
  warningImage->object().SetActive(true);
  warningImage->set_color(kWhite);
  warningSeconds_ = 0;
}

// By the drain's routine rather than a tween, so that a warning that begins while nobody taps allocates nothing.
void FieldStatusManager::Pulse() {
  warningSeconds_ += time::delta();
  // White to red takes 0.2 seconds and the way back as long. At 0.3 seconds the swing is 0.5,
  // which OutQuad eases to 0.75.
  const float swing = PingPong(warningSeconds_ / kWarningPulseSeconds, 1);
  warningImage->set_color(Lerp(kWhite, kRed, Eased(Ease::OutQuad, swing)));
}

void FieldStatusManager::HideWarningGradient() { warningImage->object().SetActive(false); }

void FieldStatusManager::SetCombo(int count) {
  comboCount_ = count;
  comboBar->set_value(count * inv_MaxCombo_);
}

void FieldStatusManager::ScoreCombo() {
  // An earlier flash left running would restore the plain outline in the middle of the new one.
  flash_.Stop();
  flash_ = StartRoutine(IAddPointEffect());
  SetCombo(std::min(MaxComboCount_, comboCount_ + 1));
  // Uses the raised count, so the first full bar scores with 1; at the limit the count stays put,
  // but each full bar still scores.
  ScoreManager::Instance()->AddFullBarComboScore(comboCount_);
  MyUITextEffect::Emit(addPoinEffectPos->position(), Format("+{0}", comboCount_), addOutlineColor, 1, uiTextEffect);
}

Routine FieldStatusManager::IAddPointEffect() {
  SetOutline(*barOutline, addOutlineColor, kFlashOutlineSize);
  co_yield WaitForSeconds(kFlashSeconds);
  // Restores what Start recorded rather than the outline found on entry, which could be the
  // highlight of a flash that was cut short.
  SetOutline(*barOutline, initialOutlineColor_, initialOutlineSize_);
}
