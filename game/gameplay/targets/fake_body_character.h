#pragma once

#include <vector>

#include "game/gameplay/targets/character_base.h"

namespace platform {
class Renderer;
}

class AdditionalPart;

// A figure that is swapped for its fragments when it dies.
class FakeBodyCharacter : public CharacterBase {
 public:
  static void Describe(Type<FakeBodyCharacter>& type);

  // Shown from its placing to its death.
  std::vector<Ref<Renderer>> lbodyRender;
  // Shown only while they fly.
  std::vector<Ref<AdditionalPart>> lFakeBody;

  void SetAllPartVisible(bool isVisible) override;
  void DieAni(bool isRight) override;
  void SetInital(Vector3 position, bool isRight) override;

  void Start() override;

 private:
  void ShowIntactBody(bool isShown);
  void HideFragments();
};
