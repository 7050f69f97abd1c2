/*
 * Swaps a whole figure for its fragments at death, and back at the next placing. DieAni turns off
 * the intact renderers, activates each fragment and passes the blow on to it, then lets the base
 * animation run. Placing goes through SetAllPartVisible, which resets the fragments whether the
 * figure is being shown or hidden.
 */
#include "game/gameplay/targets/fake_body_character.h"

#include "game/gameplay/targets/additional_part.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

void FakeBodyCharacter::Describe(Type<FakeBodyCharacter>& type) {
  type.Base<CharacterBase>()
      .Field("lbodyRender", &FakeBodyCharacter::lbodyRender)
      .Field("lFakeBody", &FakeBodyCharacter::lFakeBody);
}

void FakeBodyCharacter::SetAllPartVisible(bool isVisible) {
  ShowIntactBody(isVisible);
  HideFragments();
  CharacterBase::SetAllPartVisible(isVisible);
}

void FakeBodyCharacter::DieAni(bool isRight) {
  // Turns off the renderers and not their objects, so whatever else those objects carry stays
  // active.
  ShowIntactBody(false);
  for (const Ref<AdditionalPart>& fragment : lFakeBody) {
    fragment->partGo->SetActive(true);
    fragment->Hit(isRight);
  }
  CharacterBase::DieAni(isRight);
}

void FakeBodyCharacter::SetInital(Vector3 position, bool /*isRight*/) {
  bodyTrans->set_position(position);
  // A virtual call, so a subclass that overrides it also takes part in each placing.
  SetAllPartVisible(true);
}

void FakeBodyCharacter::Start() {
  HideFragments();
  CharacterBase::Start();
}

void FakeBodyCharacter::ShowIntactBody(bool isShown) {
  for (const Ref<Renderer>& renderer : lbodyRender) renderer->set_enabled(isShown);
}

void FakeBodyCharacter::HideFragments() {
  for (const Ref<AdditionalPart>& fragment : lFakeBody) fragment->ResetPart(false);
}
