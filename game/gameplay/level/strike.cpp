/*
 * Turns button presses into strikes and plays out deaths and resurrections. A press picks a side,
 * brings the target up, places the player, and then either kills the player or passes to Attack,
 * which calls SetNextLine once the target dies. isGameModeTransition is held while the death and
 * resurrection routines show their effects, and canStrike shuts out presses and further deaths
 * meanwhile.
 */
#include "framework/devtools/debug_panel.h"
#include "game/gameplay/cameras/game_mode_transition_effect.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/pickups/field_boos_item.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/project.h"
#include "game/gameplay/run/session_assistant.h"
#include "game/gameplay/targets/rotate_obstacle.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "platform/system/random.h"

// The level runner's side of a run: the strike, the death and the resurrection.

namespace {

using ButtonType = ButtonController::ButtonType;
using Ondrix::DebugTools::DebugPanel;

constexpr float kResurrectionDelay = 0.3f;

// Left and Right name a side, Change flips the last one, and Straight keeps it through the
// default.
bool IsRightAfter(ButtonType type, bool wasRight) {
  switch (type) {
    case ButtonType::Left: return false;
    case ButtonType::Right: return true;
    case ButtonType::Change: return !wasRight;
    default: return wasRight;
  }
}

}  // namespace

void LevelManager::Start() {
  ButtonController::OnButtonClicked.Add(this, &LevelManager::OnButtonClicked);
  SessionAssistant::Instance()->OnResurrection.Add(this, &LevelManager::OnResurrection);
  // Each new level takes the button over.
  DebugPanel::AddDelegate("AutoPlayNStop", {this, &LevelManager::AutoPlayNStop});
}

void LevelManager::Update() {
  if (!Project::Instance()->IsTest || !SessionAssistant::Instance()->isPlaying()) return;
  const bool isModeB = IsModeB(LevelAssistant::Instance()->curMode());
  if (input::IsDown(Key::Left)) {
    OnButtonClicked(isModeB ? ButtonType::Change : ButtonType::Left);
  } else if (input::IsDown(Key::Right)) {
    OnButtonClicked(isModeB ? ButtonType::Straight : ButtonType::Right);
  }
}

// A change of outfit in the menu builds a new body, which has not been placed yet.
Routine LevelManager::StartGame() {
  SetInitalPlayerPos();
  co_yield goEffect->IStart();
}

bool LevelManager::canStrike() const { return SessionAssistant::Instance()->isPlaying() && !isGameModeTransition; }

void LevelManager::OnButtonClicked(ButtonType type) {
  if (!canStrike()) return;
  isCurrentRight = IsRightAfter(type, isCurrentRight);
  // Must come before SetPlayerPos: a level of places records there that the target's place is
  // reached, and MoveGround would then do nothing.
  MoveGround();
  SetPlayerPos(isCurrentRight);

  // Tested against the new side: a target facing right kills a player who lands on the right, and
  // is struck from the left.
  const bool facesPlayer = curtarget->isDirectionType && curtarget->isRightDirection == isCurrentRight;
  if (facesPlayer && !Project::Instance()->isTestUndeath) {
    curtarget->AttackAni();
    PlayerDie(false);
  } else {
    Attack(isCurrentRight);
  }
}

void LevelManager::Attack(bool isRight) {
  const Ref<MyPlayer> player = MyPlayer::Instance();
  player->AttackEffect(curtarget->bodyTrans->position());
  SetPlayerPos(isRight);

  if (player->isPowerUp()) {
    curtarget->ForceDie(!isRight);
  } else if (!curtarget->Hit(!isRight)) {
    // Hit gives false while the target lives; it then stays current, with no kill event and no new
    // line.
    return;
  }
  // Read before SetNextLine, which makes another target the current one.
  OnKillMonster(curtarget->GetAddPlayTime());
  SetNextLine();
}

// An obstacle keeps turning during a resurrection, and must not kill a player who cannot move yet.
void LevelManager::PlayerDie(bool isTimeOver) {
  if (Project::Instance()->isTestUndeath || !canStrike()) return;
  StartRoutine(IPlayerDie(isTimeOver));
}

Routine LevelManager::IPlayerDie(bool isTimeOver) {
  if (!isTimeOver && MyPlayer::Instance()->isShield()) co_return;
  SessionAssistant::Instance()->GameOver();
  isGameModeTransition = true;
  MyPlayer::Instance()->Die();
  co_yield goEffect->IGameOverEffect();
  isGameModeTransition = false;
}

void LevelManager::OnResurrection() { StartRoutine(IResurrection()); }

Routine LevelManager::IResurrection() {
  isGameModeTransition = true;
  co_yield WaitForSeconds(kResurrectionDelay);

  const Ref<MyPlayer> player = MyPlayer::Instance();
  const Ref<PlayerBody> body = player->pBody;
  // The two effects run side by side, and the latch holds the routine until the body's has ended
  // too.
  Latch isWhole;
  StartRoutine(body->IResurrectionEffect(isWhole.Opener()));
  co_yield goEffect->IResurrectionEffect();
  co_yield isWhole;

  MoveGround();
  SetPlayerPos(!body->isRightDirection);
  body->AttackAni();
  player->SetBoost(FieldBoosItem::BoostType::PowerUp);
  player->SetBoost(FieldBoosItem::BoostType::Shield);
  // The target in the way is killed without a press and without OnKillMonster, so this kill
  // refills nothing.
  curtarget->ForceDie(body->isRightDirection);
  SetNextLine();
  // Cleared last, so that no press reaches a target that is about to be replaced.
  isGameModeTransition = false;
}

std::optional<ButtonType> LevelManager::SafeButton() const {
  if (const Ref<RotateObstacle> obstacle = curtarget.As<RotateObstacle>()) {
    // At 270 degrees the answer is Right, at 90 it is Left.
    const bool sweepsLeft = obstacle->damageCol->transform().eulerAngles().z > 180;
    return sweepsLeft ? ButtonType::Right : ButtonType::Left;
  }
  if (!curtarget->isDirectionType) return std::nullopt;
  return curtarget->isRightDirection ? ButtonType::Left : ButtonType::Right;
}

void LevelManager::AutoPlayNStop() {
  if (autoPlay_) {
    autoPlay_.Stop();
  } else {
    autoPlay_ = StartRoutine(IAutoPlay());
  }
}

Routine LevelManager::IAutoPlay() {
  while (true) {
    co_yield WaitForSeconds(testAutoPlayIntervalT);
    while (isGameModeTransition) co_yield NextFrame();
    // Read after the waits, since the target may have changed. Both answers name a side outright,
    // so they serve in mode B too, where the keys send Change and Straight.
    const std::optional<ButtonType> safe = SafeButton();
    OnButtonClicked(safe ? *safe : random::Value() > 0.5f ? ButtonType::Right : ButtonType::Left);
  }
}
