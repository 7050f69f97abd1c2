/*
 * Hangs add-ons on the hero's body and takes them through death and resurrection along with the
 * body's own pieces. DieAni throws them, OnDieAniEnd stops them, and IResurrectionEffect tweens
 * everything back to the recorded poses before ResetPartTransform sets those poses exactly. The
 * death and reset overrides treat the add-ons first and then hand over to CharacterBase.
 */
#include "game/gameplay/player/player_body.h"

#include <algorithm>

#include "game/gameplay/player/player_add_part.h"
#include "game/gameplay/project.h"
#include "platform/animation/tween.h"
#include "platform/base/enums.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace {

// Runs three tweens of equal length and returns the move, which stands for all of them when a
// caller waits.
Tween Gather(Ref<Transform> piece, Vector3 position, Vector3 scale, Quaternion rotation) {
  const float seconds = Project::Instance()->resurrectionTransitiomTime;
  tween::Scale(piece, scale, seconds);
  tween::LocalRotateTo(piece, rotation, seconds);
  return tween::LocalMove(piece, position, seconds);
}

}  // namespace

void PlayerBody::AddPartParent::Describe(Type<AddPartParent>& type) {
  type.Field("pType", &AddPartParent::pType).Field("parent", &AddPartParent::parent);
}

void PlayerBody::Describe(Type<PlayerBody>& type) {
  type.Base<CharacterBase>()
      .Field("mTrans", &PlayerBody::mTrans)
      .Field("lPartParent", &PlayerBody::lPartParent)
      .State("lAddPart", &PlayerBody::lAddPart);
}

void PlayerBody::SetPosition(Vector3 p, bool isRight) {
  const float distance = Project::Instance()->intervalZ;
  mTrans->set_position(p);
  // With intervalZ at 15, isRight puts the body at local x 15 and otherwise at -15, while mTrans
  // stays on the target.
  bodyTrans->set_localPosition({isRight ? distance : -distance, 0, 0});
  Face(!isRight);
}

void PlayerBody::AddPart(Template template_, CharacterPartType pType) {
  if (pType == CharacterPartType::Body) return;

  const auto worn = std::ranges::find(lAddPart, pType, [](Ref<PlayerAddPart> part) { return part->partType; });
  if (worn != lAddPart.end()) {
    Destroy((*worn)->object());
    lAddPart.erase(worn);
  }

  // The worn part is looked up by pType, but the slot and later lookups use the template's own
  // partType. The two must agree, or a slot could end up with two add-ons.
  const Ref<SceneObject> copy = Instantiate(template_, SlotOf(template_->GetComponent<PlayerAddPart>()->partType));
  copy->transform().ResetLocal();
  lAddPart.push_back(copy->GetComponent<PlayerAddPart>());
}

// The pieces gather out of sight: the hero shows only once it is whole, when taps are about to strike again.
Routine PlayerBody::IResurrectionEffect(Callback<> OnFinish) {
  FreezePieces();

  Tween last;
  for (std::size_t index = 0; index < lAllTrans.size(); ++index) {
    // All the tweens start together and last equally long, so waiting for the last one covers the
    // others; with no pieces, there is nothing to wait for.
    last = Gather(lAllTrans[index], lInitalPos[index], lInitalScale[index], lInitalRotation[index]);
  }
  for (const Ref<PlayerAddPart>& part : lAddPart) {
    // A piece still driven by physics would fight its tween.
    part->rig->set_isKinematic(true);
    last = Gather(part->partTrans, part->InitalPos, part->InitalScale, part->InitalRotation);
  }
  while (last) co_yield NextFrame();

  ResetPartTransform();
  OnFinish();
}

void PlayerBody::DieAni(bool isRight) {
  for (const Ref<PlayerAddPart>& part : lAddPart) Throw(*part->rig, isRight);
  CharacterBase::DieAni(isRight);
}

void PlayerBody::ResetPartTransform() {
  for (const Ref<PlayerAddPart>& part : lAddPart) part->ResetPiece();
  SetAllPartVisible(true);
  CharacterBase::ResetPartTransform();
}

void PlayerBody::OnDieAniEnd() {
  for (const Ref<PlayerAddPart>& part : lAddPart) part->rig->set_isKinematic(true);
  CharacterBase::OnDieAniEnd();
}

void PlayerBody::OnLoaded() {
  CharacterBase::OnLoaded();
  if (!mTrans) mTrans = transform();
}

Ref<Transform> PlayerBody::SlotOf(CharacterPartType type) const {
  const auto slot = std::ranges::find(lPartParent, type, &AddPartParent::pType);
  if (slot == lPartParent.end()) throw ContentError("the body '" + name() + "' has no slot for " + EnumName(type));
  return slot->parent;
}
