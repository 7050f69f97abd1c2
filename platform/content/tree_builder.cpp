/*
 * Turns blueprints into object trees in three passes: `Add` makes the objects and components,
 * `ReadFields` fills the components' fields, and `Finish` runs `OnLoaded` and gives up the roots.
 * Fields wait for their own pass because a reference may point to an object that is made later, so
 * every `Add` has to come before `ReadFields`.
 */
#include "platform/content/tree_builder.h"

#include "platform/content/instance.h"
#include "platform/scene/lifecycle.h"

namespace platform {
namespace {

// A key that is left out sets the default given here, except for the tag, which keeps the value
// the object already has.
void ReadProperties(SceneObject& object, const Node& properties) {
  object.SetActive(ReadOr(properties, "active", true));
  object.layer = ReadOr(properties, "layer", Layer::Default);
  object.tag = ReadOr(properties, "tag", object.tag);
  Transform& transform = object.transform();
  transform.set_localPosition(ReadOr(properties, "position", Vector3()));
  transform.set_localRotation(ReadOr(properties, "rotation", Quaternion()));
  transform.set_localScale(ReadOr(properties, "scale", Vector3(1)));
}

}  // namespace

TreeBuilder::~TreeBuilder() {
  for (const Ref<SceneObject>& root : roots_) DestroyNow(root);
}

void TreeBuilder::Add(SceneObject& root, const Blueprint& blueprint) {
  // Listed before it is filled, so that the destructor also removes a tree whose `Fill` threw
  // halfway.
  roots_.emplace_back(root);
  Fill(root, blueprint);
}

void TreeBuilder::Fill(SceneObject& object, const Blueprint& blueprint) {
  ReadProperties(object, blueprint.properties);
  if (!blueprint.rootOf.empty()) fileRoots_[object] = blueprint.rootOf;
  for (const Blueprint::Part& part : blueprint.components) {
    detail::LoadAt(part.place, [&] { components_.push_back({object.AddComponent(*part.type), &part}); });
  }
  for (const Blueprint& child : blueprint.children) Fill(Lifecycle::MakeObject(child.name, object.transform()), child);
}

void TreeBuilder::ReadFields() {
  for (const auto& [component, part] : components_) {
    const Instance instance = Instance::Of(&*component);
    instance.type->Read(instance.self, part->fields, ObjectPaths(component->object(), roots_, fileRoots_));
  }
}

std::vector<Ref<SceneObject>> TreeBuilder::Finish() {
  std::unordered_map<Ref<Component>, const Node*> places;
  for (const auto& [component, part] : components_) places[component] = &part->place;
  Lifecycle::FinishLoading(roots_, [&](Component& component) {
    // A component that came from no blueprint part has no entry, so `[]` yields null and
    // `OnLoaded` runs without a place for its errors.
    const Node* place = places[component];
    if (!place) return component.OnLoaded();
    detail::LoadAt(*place, [&] { component.OnLoaded(); });
  });
  // Leaves `roots_` empty, so the destructor has nothing to destroy; a throw from `OnLoaded` skips
  // this and the trees go.
  return std::exchange(roots_, {});
}

}  // namespace platform
