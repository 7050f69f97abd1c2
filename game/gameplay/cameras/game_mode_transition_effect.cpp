/*
 * Switches between the game camera and an effect camera, and animates the latter through the
 * start, the fall and the resurrection. `IStart` eases it into the game camera's pose and then
 * hands over. `IGameOverEffect` takes over again and leaves the effect camera on, and
 * `IResurrectionEffect` continues from there and hands back. Each routine waits on a latch that
 * the end of one of its tweens opens.
 */
#include "game/gameplay/cameras/game_mode_transition_effect.h"

#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/cameras/game_camera.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/project.h"
#include "game/gameplay/run/session_assistant.h"
#include "platform/animation/tween.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace {

constexpr float kSlowScale = 0.5f;
constexpr float kSpeedUpSeconds = 0.1f;

float GameFieldOfView() { return GameCamera::main->cam->fieldOfView; }

}  // namespace

void GameModeTransitionEffect::Describe(Type<GameModeTransitionEffect>& type) {
  type.Base<Component>()
      .Field("endCamFOV", &GameModeTransitionEffect::endCamFOV)
      .State("effectCam", &GameModeTransitionEffect::effectCam);
}

void GameModeTransitionEffect::OnLoaded() {
  effectCam = GetComponent<Camera>();
  if (!effectCam) throw ContentError("GameModeTransitionEffect needs a Camera on its object");
}

void GameModeTransitionEffect::Start() {
  UseEffectCamera(true);
  UIAssistant::onShowPage.Add(this, &GameModeTransitionEffect::OnChangePage);
}

void GameModeTransitionEffect::OnChangePage(const UIAssistantPage& page) {
  // Page tags switch the camera in the menu only, so pages shown in other modes leave it alone.
  if (SessionAssistant::Instance()->mode() != SessionAssistant::Mode::Menu) return;
  if (page.HasTag("FieldCamOFF")) {
    effectCam->set_enabled(false);
  } else if (page.HasTag("FieldCamON")) {
    effectCam->set_enabled(true);
  }
}

// Leaves exactly one of the two cameras enabled.
void GameModeTransitionEffect::UseEffectCamera(bool isUsed) {
  GameCamera::main->cam->set_enabled(!isUsed);
  effectCam->set_enabled(isUsed);
}

Routine GameModeTransitionEffect::IStart() {
  const float seconds = Project::Instance()->startTransitionTime;
  UseEffectCamera(true);
  Latch moved;
  // Local zero is the pose of the parent, the game camera. Once this and the field of view match,
  // the switch below can't be seen. One latch is enough, as all three tweens take the same time.
  tween::LocalMove(transform(), Vector3(0), seconds).SetEase(Ease::InOutSine).OnComplete(moved.Opener());
  tween::LocalRotate(transform(), Vector3(0), seconds).SetEase(Ease::InOutSine);
  tween::FieldOfView(effectCam, GameFieldOfView(), seconds).SetEase(Ease::InOutSine);
  co_yield moved;
  UseEffectCamera(false);
}

Routine GameModeTransitionEffect::IGameOverEffect() {
  const float seconds = Project::Instance()->gameOverTransitionTime;
  // Copied before the switch, so the zoom starts from the view the player already has.
  effectCam->fieldOfView = GameFieldOfView();
  UseEffectCamera(true);
  Latch zoomed;
  tween::FieldOfView(effectCam, endCamFOV, seconds).OnComplete(zoomed.Opener());
  tween::LookAt(transform(), MyPlayer::Instance()->pBody->bodyTrans->position(), seconds);
  // Doesn't switch the cameras back: the view stays on the fallen player until
  // `IResurrectionEffect`.
  co_yield InSlowMotion(zoomed, seconds);
}

Routine GameModeTransitionEffect::IResurrectionEffect() {
  const float seconds = Project::Instance()->resurrectionTransitiomTime;
  Latch turned;
  tween::LocalRotate(transform(), Vector3(0), seconds).OnComplete(turned.Opener());
  tween::FieldOfView(effectCam, GameFieldOfView(), seconds);
  co_yield InSlowMotion(turned, seconds);
  UseEffectCamera(false);
}

Routine GameModeTransitionEffect::InSlowMotion(Latch moved, float seconds) {
  // With `seconds` at 1, the scale falls from 1 to 0.5 in the first 0.5, holds there until `moved`
  // opens, and returns to 1 in another 0.1.
  tween::Float(1, kSlowScale, seconds / 2, {this, time::set_scale});
  co_yield moved;
  Latch spedUp;
  tween::Float(kSlowScale, 1, kSpeedUpSeconds, {this, time::set_scale}).OnComplete(spedUp.Opener());
  // Waiting here keeps the caller from going on before full speed is back.
  co_yield spedUp;
}
