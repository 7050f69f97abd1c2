/*
 * Varies scenery by chance: which object is shown, how grid children are ordered, whether a
 * character appears, and how an object is tilted and sized. Each component works alone, and the
 * engine's callbacks decide how often it draws.
 */
#include "game/gameplay/scenery/variety.h"

#include <optional>

#include "framework/core/my_utils/collections.h"
#include "framework/dormant/game_core/utils.h"
#include "game/gameplay/scenery/my_grid.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"

namespace {

std::optional<float> Draw(Ondrix::Utilities::FloatRange range) {
  // Equal bounds mean no draw, not a fixed value: a range from 2 to 2 leaves the size as it was.
  if (range.Interval() == 0) return std::nullopt;
  return random::Range(range.min, range.max);
}

}  // namespace

void RandomEnable::Describe(Type<RandomEnable>& type) {
  type.Base<Component>()
      .Field("gos", &RandomEnable::gos)
      .Field("refreshCount", &RandomEnable::refreshCount)
      .State("showCount", &RandomEnable::showCount);
}

void RandomEnable::OnEnable() {
  // With a `refreshCount` of 3, two enablings keep the current choice and the third draws again. A
  // value of 1 or less draws each time.
  if (++showCount < refreshCount) return;
  showCount = 0;
  ShowOne();
}

void RandomEnable::ShowOne() {
  const Ref<SceneObject> shown = Ondrix::GameCore::Utils::GetRandom(gos);
  for (const Ref<SceneObject>& variant : gos) variant->SetActive(variant == shown);
}

void RandomGround::Describe(Type<RandomGround>& type) {
  type.Base<Component>().Field("grid", &RandomGround::grid).Field("lElement", &RandomGround::lElement);
}

void RandomGround::OnLoaded() {
  if (!grid) throw ContentError("RandomGround needs a grid");
}

void RandomGround::OnEnable() {
  MyUtils::MyEnumerableExtension::Shuffle(lElement);
  // The shuffled order reaches the grid through the sibling indexes, so they must be set before
  // `Reposition`. A grid that sorts by name or position uses them only to break ties.
  for (int index = 0; index < std::ssize(lElement); ++index) lElement[index]->set_siblingIndex(index);
  grid->Reposition();
}

void RandomSpawnCharacter::Describe(Type<RandomSpawnCharacter>& type) {
  type.Base<Component>()
      .Field("spawnProb", &RandomSpawnCharacter::spawnProb)
      .Field("characters", &RandomSpawnCharacter::characters)
      .Field("parent", &RandomSpawnCharacter::parent);
}

void RandomSpawnCharacter::Start() {
  // With a `spawnProb` of 0.3, a draw of 0.5 adds nothing.
  if (random::Value() > spawnProb || characters.empty()) return;
  const Template character = Ondrix::GameCore::Utils::GetRandom(characters);
  Instantiate(character, parent ? parent : Ref<Transform>(transform()))->transform().ResetLocal();
}

void RandomTransform::Describe(Type<RandomTransform>& type) {
  type.Base<Component>()
      .Field("rotationZ", &RandomTransform::rotationZ)
      .Field("scaleX", &RandomTransform::scaleX)
      .Field("scaleY", &RandomTransform::scaleY)
      .Field("scale", &RandomTransform::scale);
}

void RandomTransform::Awake() {
  // Turns the object on top of the rotation it already has.
  if (const auto angle = Draw(rotationZ)) transform().Rotate({0, 0, *angle});
  Vector3 size = transform().localScale();
  size.x = Draw(scaleX).value_or(size.x);
  size.y = Draw(scaleY).value_or(size.y);
  // The first two draws replace x and y, while this one multiplies: a scale of 1 with 2 drawn for
  // x and a factor of 1.5 ends as (3, 1.5, 1.5).
  transform().set_localScale(size * Draw(scale).value_or(1));
}
