#include "game/gameplay/player/character_displays.h"

#include <algorithm>
#include <iterator>

#include "framework/core/values/krandom_extensions.h"
#include "game/gameplay/player/character_body_info.h"
#include "game/gameplay/player/player_body.h"
#include "platform/scene/scene_object.h"

namespace {

using Part = CharacterManager::Part;

constexpr float kDanceDelay = 0.1f;

Ref<SceneObject> Hang(const CharacterPartInfo& part, Ref<Transform> parent) {
  // The reset comes after parenting, so the copy sits exactly on its mount point.
  const Ref<SceneObject> copy = Instantiate(part.partTemplate, parent);
  copy->transform().ResetLocal();
  return copy;
}

// Filters by what is worn, not by what is owned, so the figure can wear parts the player has yet
// to buy.
Part PickUnworn(CharacterPartType slot) {
  CharacterManager::Parts unworn;
  std::ranges::copy_if(CharacterManager::Instance()->GetPartInfos(slot), std::back_inserter(unworn),
                       [](const Part& part) { return !CharacterManager::CheckCointainPart(*part); });
  return Ondrix::Utilities::KRandomExtensions::GetRandom(unworn);
}

}  // namespace

void CharacterContainer::Describe(Type<CharacterContainer>& type) {
  type.Base<Component>().State("bInfo", &CharacterContainer::bInfo);
}

void CharacterContainer::Start() {
  CharacterManager::Instance()->onChangeCurCharacter.Add(this, &CharacterContainer::Follow);
  // On a page that opens later, the first announcement is long past.
  if (CharacterManager::IsInitalized) Follow(CharacterManager::CharacterSetInfoData);
}

Ref<SceneObject> CharacterContainer::Build(Ref<Transform> parent, Choice choose) {
  const Part body = choose(CharacterPartType::Body);
  if (!body) return {};

  const Ref<SceneObject> figure = Hang(*body, parent);
  bInfo = figure->GetComponent<CharacterBodyInfo>();
  if (bInfo) {
    for (const CharacterBodyInfo::AddOnInfo& slot : bInfo->lAddOns) {
      // Only slots that the body lists are asked for, so a worn part without a mount point on this
      // body does not show.
      if (const Part part = choose(slot.type)) Hang(*part, slot.parent);
    }
  }
  // Done last, so that the add-ons hung above get the layer too.
  figure->SetLayerRecursively(object().layer);
  return figure;
}

void PlayerCharacterContainer::Describe(Type<PlayerCharacterContainer>& type) {
  type.Base<CharacterContainer>()
      .Field("bodyParent", &PlayerCharacterContainer::bodyParent)
      .State("spawnedBody", &PlayerCharacterContainer::spawnedBody);
}

void PlayerCharacterContainer::OnChangeCharacter(const CharacterSet& info) {
  // A set without a body keeps the present figure, because Build would have nothing to replace it
  // with.
  if (!info.contains(CharacterPartType::Body)) return;

  Destroy(spawnedBody);
  spawnedBody = Build(bodyParent, [&info](CharacterPartType slot) {
    const auto worn = info.find(slot);
    return worn == info.end() ? nullptr : CharacterManager::Instance()->GetCharacterInfo(slot, worn->second);
  });
}

void PlayerCharacterContainer::OnLoaded() {
  if (!bodyParent) bodyParent = transform();
}

void DummyCharacterContainer::Describe(Type<DummyCharacterContainer>& type) {
  type.Base<CharacterContainer>()
      .State("bodyParent", &DummyCharacterContainer::bodyParent)
      .Action("Make", &DummyCharacterContainer::Make);
}

void DummyCharacterContainer::Make() {
  // Build's result is not kept here, so the old figure is removed by way of its holder.
  if (bodyParent) Destroy(bodyParent->object());
  bodyParent = SceneObject::Create("Dummy", transform())->transform();
  Build(bodyParent, [](CharacterPartType slot) { return PickUnworn(slot); });
}

void SpwnCurPlayerCharacter::Describe(Type<SpwnCurPlayerCharacter>& type) {
  type.Base<Component>()
      .Field("parent", &SpwnCurPlayerCharacter::parent)
      .Field("aniClip", &SpwnCurPlayerCharacter::aniClip)
      .State("pBody", &SpwnCurPlayerCharacter::pBody);
}

void SpwnCurPlayerCharacter::OnLoaded() {
  if (!parent) parent = transform();
}

void SpwnCurPlayerCharacter::OnEnable() {
  // Ends a Show that is still waiting, so that two of them never work on pBody at once.
  StopAllRoutines();
  StartRoutine(Show());
}

Routine SpwnCurPlayerCharacter::Show() {
  // A page can be active at the scene's start, before the outfit is loaded.
  while (!CharacterManager::IsInitalized) co_yield NextFrame();

  const Ref<CharacterManager> wardrobe = CharacterManager::Instance();
  if (pBody) Destroy(pBody->object());
  const Ref<Transform> figure = wardrobe->GetCurCharacter();
  // The manager's figure comes without a parent, so its layer and place are set here; ResetLocal
  // must follow SetParent to be relative to the new parent.
  figure->object().SetLayerRecursively(Layer::UI);
  figure->SetParent(parent);
  figure->ResetLocal();
  pBody = figure->GetComponent<PlayerBody>();

  co_yield WaitForSeconds(kDanceDelay);
  // The clip is chosen after the wait, so a dance selected in the meantime counts.
  pBody->PlayAni(aniClip.empty() ? wardrobe->GetCurDanceAni() : aniClip);
}
