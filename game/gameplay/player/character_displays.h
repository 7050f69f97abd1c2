#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "game/gameplay/player/character_manager.h"
#include "platform/base/function_ref.h"

class CharacterBodyInfo;
class PlayerBody;

// A figure on a screen that is made anew at every change of the player's outfit, also while the screen is hidden.
class CharacterContainer : public Component {
 public:
  static void Describe(Type<CharacterContainer>& type);

  Ref<CharacterBodyInfo> bInfo;

  void Start() override;

 protected:
  // The part to wear in a slot; null leaves it empty.
  using Choice = FunctionRef<CharacterManager::Part(CharacterPartType)>;

  // Builds a figure on this object's layer and sets `bInfo`. There is none when no body is chosen.
  Ref<SceneObject> Build(Ref<Transform> parent, Choice choose);

 private:
  virtual void Follow(const CharacterSet& outfit) = 0;
};

// Shows the player's outfit.
class PlayerCharacterContainer : public CharacterContainer {
 public:
  static void Describe(Type<PlayerCharacterContainer>& type);

  // Its own transform, unless content names another.
  Ref<Transform> bodyParent;
  Ref<SceneObject> spawnedBody;

  void OnChangeCharacter(const CharacterSet& info);

  void OnLoaded() override;

 private:
  void Follow(const CharacterSet& outfit) override { OnChangeCharacter(outfit); }
};

// Shows a random outfit that has no part in common with the player's.
class DummyCharacterContainer : public CharacterContainer {
 public:
  static void Describe(Type<DummyCharacterContainer>& type);

  // Replaced at every dressing.
  Ref<Transform> bodyParent;

  void OnChangePlayerCharacter(const CharacterSet& /*set*/) { Make(); }
  // A slot for which the catalogue has no other part stays empty.
  void Make();

 private:
  void Follow(const CharacterSet& outfit) override { OnChangePlayerCharacter(outfit); }
};

// Whenever it is enabled, shows the player as dressed at that moment, dancing.
class SpwnCurPlayerCharacter : public Component {
 public:
  static void Describe(Type<SpwnCurPlayerCharacter>& type);

  // Its own transform, unless content names another.
  Ref<Transform> parent;
  // Empty for the current dance.
  std::string aniClip;
  Ref<PlayerBody> pBody;

  void OnLoaded() override;
  void OnEnable() override;

 private:
  Routine Show();
};
