/*
 * Keeps a process-wide map from tag text to the components that carry it. Scenes are scanned at
 * launch and after each load, and lookups go through `LivingTags`, which first drops destroyed
 * components.
 */
#include "framework/runtime/object_tag.h"

#include <map>

#include "framework/core/values/krandom_extensions.h"
#include "platform/content/scene_loader.h"
#include "platform/scene/scene.h"

namespace Ondrix::Utilities {
namespace {

using Tags = std::vector<Ref<ObjectTag>>;

auto& objects() {
  static std::map<std::string, Tags, std::less<>> objects;
  return objects;
}

// The destroyed ones leave here, since a component that never woke is not told of its end.
Tags& LivingTags(std::string_view tag) {
  auto entry = objects().find(tag);
  // Even a lookup of an unknown tag adds an empty list, so that there is something to refer to.
  // Map nodes do not move, so the reference survives later insertions.
  if (entry == objects().end()) entry = objects().emplace(tag, Tags()).first;
  std::erase_if(entry->second, [](const Ref<ObjectTag>& component) { return !component; });
  return entry->second;
}

}  // namespace

void ObjectTag::Describe(Type<ObjectTag>& type) { type.Base<BaseBehaviour>().Field("tag", &ObjectTag::tag); }

void ObjectTag::Initialize() {
  RegisterScene();
  scenes::onLoaded.Add(Callback<const std::string&>::Unowned([](const std::string&) { RegisterScene(); }));
}

void ObjectTag::RegisterScene() {
  for (const Ref<ObjectTag>& component : scene::FindComponents<ObjectTag>(Inactive::Include)) {
    // A set `_tag` marks the component as registered, so a rescan does not add it twice, and a
    // later change of `tag` does not move it to another list.
    if (component->_tag) continue;
    component->_tag = component->tag;
    LivingTags(component->tag).push_back(component);
  }
}

Ref<SceneObject> ObjectTag::Get(std::string_view tag) {
  const Tags& tags = LivingTags(tag);
  return tags.empty() ? nullptr : &tags.front()->object();
}

Ref<SceneObject> ObjectTag::GetRandom(std::string_view tag) { return KRandomExtensions::GetRandom(GetAll(tag)); }

std::vector<Ref<SceneObject>> ObjectTag::GetAll(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<ObjectTag>& component : LivingTags(tag)) found.emplace_back(component->object());
  return found;
}

}  // namespace Ondrix::Utilities
