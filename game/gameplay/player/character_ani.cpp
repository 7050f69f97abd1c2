/*
 * Makes clip names editable in content and offers the moves as actions. The moves that play
 * something end in TestPlay, which passes a clip name to mControl; Dance needs the character
 * manager for its clip.
 */
#include "game/gameplay/player/character_ani.h"

#include "game/gameplay/player/character_manager.h"
#include "platform/animation/animation_control.h"
#include "platform/content/type.h"

void CharacterAni::Describe(Type<CharacterAni>& type) {
  type.Base<Component>()
      .Field("mControl", &CharacterAni::mControl)
      .Field("idleAni", &CharacterAni::idleAni)
      .Field("left", &CharacterAni::left)
      .Field("right", &CharacterAni::right)
      .Field("run", &CharacterAni::run)
      .Field("jump", &CharacterAni::jump)
      .Field("gameover", &CharacterAni::gameover)
      .Action("Idle", &CharacterAni::Idle)
      .Action("Run", &CharacterAni::Run)
      .Action("TurnLeft", &CharacterAni::TurnLeft)
      .Action("TurnRight", &CharacterAni::TurnRight)
      .Action("GameOver", &CharacterAni::GameOver)
      .Action("Jump", &CharacterAni::Jump)
      .Action("Dance", &CharacterAni::Dance)
      .Action("TestPlay", &CharacterAni::TestPlay);
}

// The name is looked up at each call, so a newly selected dance shows at the next call of Dance.
void CharacterAni::Dance() { TestPlay(CharacterManager::Instance()->GetCurDanceAni()); }

void CharacterAni::TestPlay(const std::string& clip) { mControl->Play(clip); }
