/*
 * Ties an entity to its space: joining signs it up for updates, clicks and UI refreshes according
 * to the interfaces its class implements, and leaving undoes this. `Kill` goes through that same
 * removal, then leaves the context, and only then raises the kill hooks. The enabled flag runs its
 * hook only on a real change.
 */
#include "framework/dormant/spaces/game_entity.h"

#include <fmt/format.h>

#include <limits>

#include "framework/dormant/spaces/space.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "framework/runtime/ui_refresh.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/data/strings.h"

namespace Ondrix {

void GameEntity::Describe(Type<GameEntity>& type) { type.Base<Serialization::ISerializable>(); }

Utilities::KRandom& GameEntity::random() {
  if (!_random) _random = Utilities::KRandom::main().NewRandom();
  return *_random;
}

void GameEntity::set_enabled(bool enabled) {
  // The flag changes before the hook runs, so a hook that asks for the same state again returns at
  // once.
  if (std::exchange(_enabled, enabled) == enabled) return;
  enabled ? OnEnable() : OnDisable();
}

void GameEntity::Serialize(Serialization::Writer& writer) const {
  if (_random) writer.Write("random", *_random);
  if (!name.empty()) writer.Write("name", name);
}

void GameEntity::Deserialize(const Serialization::Reader& reader) {
  reader.Read("random", _random);
  reader.Read("name", name);
}

std::string GameEntity::ToString() {
  // Asking for the seed makes the generator if there was none, and `Serialize` then writes it.
  return fmt::format("{} [{}] ({})", name.empty() ? "untitled" : name, random().seed(),
                     strings::Replace(ReadableName(typeid(*this)), "::", "."));
}

void GameEntity::Kill() {
  // Two entities may kill each other from their hooks.
  if (std::exchange(isDying_, true)) return;
  // An entity with no space set looks for one in its context, so that its subscriptions are
  // dropped too.
  if (!space && context) space = context->GetArgument<Spaces::Space>();
  if (space) OnRemoveFromSpace(*space);
  if (context) context->Remove(this);
  onKill();
  OnKill();
  isKilled_ = true;
}

void GameEntity::MakeUnupdated() {
  if (dynamic_cast<Jobs::ISelfUpdate*>(this)) updateID = std::numeric_limits<int>::min();
}

void GameEntity::OnAddToSpace(Spaces::Space& space) {
  if (dynamic_cast<Jobs::ISelfUpdate*>(this)) space.Subscribe<Jobs::SelfUpdateJob>(this);
  if (const auto clickable = Ref<Controls::IClickable>::Cast(this)) space.clickables.Set(clickable);
  if (const auto refresh = Ref<UI::IUIRefresh>::Cast(this)) UI::AddRefresh(refresh);
}

void GameEntity::OnRemoveFromSpace(Spaces::Space& space) {
  set_enabled(false);
  space.Unsubscribe(this);
  if (const auto clickable = Ref<Controls::IClickable>::Cast(this)) space.clickables.Remove(clickable);
  if (const auto refresh = Ref<UI::IUIRefresh>::Cast(this)) UI::RemoveRefresh(refresh);
}

}  // namespace Ondrix
