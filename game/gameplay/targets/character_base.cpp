/*
 * Plays a figure's clips and sounds, and lets its pieces fly apart when it dies. `Start` records
 * the local pose of each body in `allRig`; `DieAni` hands those bodies over to physics, and after
 * a delay `EndDeathLater` freezes them and calls `OnDieAniEnd`. `ResetPartTransform` undoes a
 * death at any moment by cancelling that delay and writing the recorded poses back. `AddRigidbody`
 * prepares the list of pieces that all of this works on.
 */
#include "game/gameplay/targets/character_base.h"

#include "framework/core/my_utils/my_utils.h"
#include "framework/core/values/krandom_extensions.h"
#include "framework/ui/audio/audio_assistant.h"
#include "platform/animation/animation_control.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"

namespace {

template <class T>
std::vector<Ref<T>> FindBelow(Transform& root) {
  std::vector<Ref<T>> found;
  MyUtils::FindComponentInChildAllRecursively(root, found);
  return found;
}

template <class T>
Ref<T> FindFirstBelow(Transform& root) {
  const std::vector<Ref<T>> found = FindBelow<T>(root);
  return found.empty() ? Ref<T>() : found.front();
}

void PlaySound(const std::string& sound) {
  if (!sound.empty()) AudioAssistant::Shot(sound);
}

}  // namespace

void CharacterBase::Describe(Type<CharacterBase>& type) {
  type.Base<FieldObject>()
      .Field("shadow", &CharacterBase::shadow)
      .Field("bodyRotationRoot", &CharacterBase::bodyRotationRoot)
      .Field("leftAngle", &CharacterBase::leftAngle)
      .Field("rightAngle", &CharacterBase::rightAngle)
      .Field("animator", &CharacterBase::animator)
      .Field("_hitForceXMin", &CharacterBase::_hitForceXMin)
      .Field("_hitForceXMax", &CharacterBase::_hitForceXMax)
      .Field("_hitForceYMin", &CharacterBase::_hitForceYMin)
      .Field("hitForceYMax", &CharacterBase::hitForceYMax)
      .Field("hitAngleMin", &CharacterBase::hitAngleMin)
      .Field("hitAngleMax", &CharacterBase::hitAngleMax)
      .Field("hitForceZMin", &CharacterBase::hitForceZMin)
      .Field("hitForceZMax", &CharacterBase::hitForceZMax)
      .Field("allRig", &CharacterBase::allRig)
      .Field("mControl", &CharacterBase::mControl)
      .Field("idleAni", &CharacterBase::idleAni)
      .Field("attack", &CharacterBase::attack)
      .Field("damage", &CharacterBase::damage)
      .Field("attackSound", &CharacterBase::attackSound)
      .Field("damageSound", &CharacterBase::damageSound)
      .Field("dieSound", &CharacterBase::dieSound)
      .Field("disableDelayTime", &CharacterBase::disableDelayTime);
}

void CharacterBase::Idle() { PlayOneOf(idleAni, {}); }

void CharacterBase::AttackAni() { PlayOneOf(attack, attackSound); }

void CharacterBase::DamageAni() { PlayOneOf(damage, damageSound); }

void CharacterBase::SetAllPartVisible(bool isVisible) {
  bodyTrans->object().SetActive(isVisible);
  if (shadow) shadow->SetActive(isVisible);
}

void CharacterBase::DieAni(bool isRight) {
  // An animator left running would go on posing the pieces against the physics.
  if (animator) animator->set_enabled(false);
  for (const Ref<RigidBody>& piece : allRig) Throw(*piece, isRight);
  StartRoutine(EndDeathLater());
  if (shadow) shadow->SetActive(false);
  PlaySound(dieSound);
}

void CharacterBase::ResetPartTransform() {
  // Cancels a pending `EndDeathLater`, which would otherwise hide a figure that has just been
  // restored.
  StopAllRoutines();
  // Frozen before the poses are written, so that leftover motion does not carry the pieces away
  // again.
  FreezePieces();
  // The four lists run in parallel, and `Start` fills them. Before that they are empty and no pose
  // changes.
  for (std::size_t index = 0; index < lAllTrans.size(); ++index) {
    lAllTrans[index]->set_localPosition(lInitalPos[index]);
    lAllTrans[index]->set_localScale(lInitalScale[index]);
    lAllTrans[index]->set_localRotation(lInitalRotation[index]);
  }
  // Comes last, so that animation resumes from the restored poses. Visibility is not touched here:
  // showing a hidden body again takes `SetAllPartVisible`.
  if (animator) animator->set_enabled(true);
}

void CharacterBase::PlayAni(const std::string& clipName) {
  if (mControl) mControl->Play(clipName);
}

void CharacterBase::AddRigidbody() {
  // Removed at once and not at the end of the frame, because new bodies and colliders go onto the
  // same objects just below.
  for (const Ref<RigidBody>& body : FindBelow<RigidBody>(transform())) DestroyNow(body);
  for (const Ref<Collider>& collider : FindBelow<Collider>(transform())) DestroyNow(collider);

  allRig.clear();
  for (const Ref<MeshRenderer>& mesh : FindBelow<MeshRenderer>(transform())) {
    allRig.push_back(mesh->object().AddComponent<RigidBody>());
    mesh->object().AddComponent<BoxCollider>();
  }
  // Pieces begin kinematic, so that animation moves them and not gravity.
  FreezePieces();

  mControl = FindFirstBelow<AnimationControl>(transform());
  animator = FindFirstBelow<Animator>(transform());
  // Without an animator the former `bodyRotationRoot` stays, whereas `mControl` and `animator` are
  // overwritten even when nothing is found.
  if (animator) bodyRotationRoot = animator->transform();
}

void CharacterBase::Start() {
  // Follows the order of `allRig` at this moment. A piece added to it later could be thrown but
  // would have no pose to return to.
  for (const Ref<RigidBody>& piece : allRig) {
    Transform& pose = piece->transform();
    lAllTrans.emplace_back(pose);
    lInitalPos.push_back(pose.localPosition());
    lInitalScale.push_back(pose.localScale());
    lInitalRotation.push_back(pose.localRotation());
  }
}

void CharacterBase::OnDieAniEnd() { SetAllPartVisible(false); }

void CharacterBase::Face(bool isRight) {
  isRightDirection = isRight;
  // Sets the whole local rotation, so any tilt about x or z is lost.
  bodyRotationRoot->set_localEulerAngles({0, isRight ? rightAngle : leftAngle, 0});
}

void CharacterBase::Throw(RigidBody& piece, bool isRight) const {
  const float side = isRight ? 1 : -1;
  const float x = random::Range(_hitForceXMin, _hitForceXMax);
  const float y = random::Range(_hitForceYMin, hitForceYMax);
  const float angle = random::Range(hitAngleMin, hitAngleMax);
  const float z = random::Range(hitForceZMin, hitForceZMax);
  // Sends about half of the pieces towards the front and half towards the back, since the z range
  // holds only a size.
  const float depthSign = random::Value() > 0.5f ? -1 : 1;

  // Has to precede the impulses, which have no effect on a kinematic body.
  piece.set_isKinematic(false);
  // The draws are in the body's own frame: a throw to the left with x 30, y 50, z 5 and a negative
  // depth sign is (-30, 50, -5) before the rotation.
  piece.AddImpulse(bodyTrans->rotation() * Vector3(side * x, y, depthSign * z));
  piece.AddTorqueImpulse(bodyTrans->forward() * side * angle);
}

void CharacterBase::FreezePieces() {
  for (const Ref<RigidBody>& piece : allRig) piece->set_isKinematic(true);
}

void CharacterBase::PlayOneOf(const std::vector<std::string>& clipNames, const std::string& sound) {
  // Without a control or a clip the sound is skipped too, so a sound is heard only along with an
  // animation.
  if (!mControl || clipNames.empty()) return;
  mControl->Play(Ondrix::Utilities::KRandomExtensions::GetRandom(clipNames));
  PlaySound(sound);
}

Routine CharacterBase::EndDeathLater() {
  co_yield WaitForSeconds(disableDelayTime);
  // Done here and not in `OnDieAniEnd`, so that the pieces stop even where a subclass overrides
  // that hook.
  FreezePieces();
  OnDieAniEnd();
}
