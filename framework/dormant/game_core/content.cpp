/*
 * Builds a table of templates by name from `cItems` and makes copies from it. The static calls go
 * to the current `main()`, and `templates()` fills the table on demand. `Emit` settles which
 * template is meant and leaves the rest to `EmitCopy`, which links the copy to its template and
 * lists it in `ILiveContent`.
 */
#include "framework/dormant/game_core/content.h"

#include <clocale>
#include <stdexcept>

namespace Ondrix::GameCore {
namespace {

Ref<ILiveContent> LivePart(const SceneObject& object, const TypeInfo& type) {
  for (const Ref<ILiveContent> part : object.GetComponents<ILiveContent>()) {
    if (part->type().DerivesFrom(type.id())) return part;
  }
  return {};
}

}  // namespace

void Content::Item::Describe(Type<Item>& type) { type.Field("item", &Item::item).Field("path", &Item::path); }

void Content::Describe(Type<Content>& type) {
  type.Base<Component>()
      .Field("cItems", &Content::cItems)
      .Field("categories", &Content::categories)
      .Field("SDSymbols", &Content::SDSymbols)
      .State("IsInitialized", &Content::IsInitialized);
}

void Content::StartRuntime() {
  // Made once and shared by the threads that call this, while `uselocale` switches only the
  // calling thread. Categories other than numbers and time keep the global locale's settings.
  static const locale_t invariant = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "C", duplocale(LC_GLOBAL_LOCALE));
  uselocale(invariant);
}

void Content::Initialize() {
  // Empty entries go first, because the loop below reads the name of each item.
  std::erase_if(cItems, [](const Item& entry) { return !entry.item; });
  // Filled aside and moved in at the end, so a duplicate name throws with `content_` and
  // `initialized_` still as they were.
  Templates named;
  for (const Item& entry : cItems) {
    if (!named.emplace(entry.item->name, entry.item).second) {
      throw std::invalid_argument("Two templates are called '" + entry.item->name + "'");
    }
  }
  content_ = std::move(named);
  initialized_ = true;
}

const Content::Templates& Content::templates() {
  static const Templates none;
  const Ref<Content> registry = main();
  if (!registry) return none;
  if (!registry->initialized_) registry->Initialize();
  return registry->content_;
}

Template Content::GetTemplate(const std::string& key) {
  const Templates& known = templates();
  return known.contains(key) ? known.at(key) : Template();
}

Ref<SceneObject> Content::GetItem(const std::string& key) {
  // `GetTemplate` would initialise the registry on demand; testing the flag first keeps a copy by
  // key from doing so.
  const Template original = main() && main()->initialized_ ? GetTemplate(key) : Template();
  return original ? Instantiate(original) : nullptr;
}

Ref<SceneObject> Content::GetItem(const std::string& key, Vector3 position) {
  const Ref<SceneObject> copy = GetItem(key);
  if (copy) copy->transform().set_position(position);
  return copy;
}

Ref<SceneObject> Content::GetItem(const std::string& key, Vector3 position, Quaternion rotation) {
  const Ref<SceneObject> copy = GetItem(key, position);
  if (copy) copy->transform().set_rotation(rotation);
  return copy;
}

Ref<ILiveContent> Content::Emit(const TypeInfo& refType, const std::optional<std::string>& name) {
  if (!main()) return {};
  // Called for its exception alone: an unknown name fails here, before the type is looked at.
  if (name) RequireTemplate(*name);
  if (!refType.DerivesFrom(typeid(ILiveContent))) {
    throw std::invalid_argument("The ref type must be assignable from ILiveContent");
  }
  for (const auto& [key, item] : templates()) {
    // Without a name, `value_or` compares the key with itself, so each entry passes and the type
    // alone decides.
    if (name.value_or(key) == key && LivePart(*item, refType)) return EmitCopy(item, refType);
  }
  throw std::invalid_argument("No such template has a " + refType.fullName());
}

Template Content::RequireTemplate(const std::string& name) {
  const Template found = GetTemplate(name);
  // Without a registry the empty result is passed on, and `EmitCopy` turns it into an empty
  // reference.
  if (found || !main()) return found;
  throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
}

Ref<SceneObject> Content::TemplateBehind(Ref<ILiveContent> reference) {
  if (!main() || !reference) return {};
  if (reference->original()) return reference->original();
  // A template has no `original`, so it must be the very object registered under its name; a plain
  // copy that merely shares the name is refused.
  if (const Ref<SceneObject> own = reference->object(); GetTemplate(own->name) == own) return own;
  throw std::invalid_argument(
      "This is a wrong reference. Use only original references from Content manager or instances which was created by "
      "original reference.");
}

Ref<ILiveContent> Content::EmitCopy(Ref<SceneObject> original, const TypeInfo& type) {
  if (!original || !LivePart(*original, type)) return {};
  const Ref<ILiveContent> copy = LivePart(*Instantiate(original), type);
  // Set before `Add`, which runs the copy's `Initialize`, so that `original()` already answers
  // there.
  copy->original_ = original;
  ILiveContent::Add(copy);
  return copy;
}

}  // namespace Ondrix::GameCore
