/*
 * Loads templates as hidden object trees, keeps them by name, and makes new objects by copying a
 * tree. Both jobs first create the objects and components and then fill in the fields, because a
 * field may refer to a part that comes later in the tree. A failure on the way destroys what was
 * made so far.
 */
#include "platform/content/template.h"

#include <algorithm>

#include "platform/base/ordered_map.h"
#include "platform/content/node.h"
#include "platform/content/resources.h"
#include "platform/content/tree_builder.h"
#include "platform/scene/lifecycle.h"

namespace platform {
namespace {

// In the order their loads began. One is listed before its fields are read, so that templates can name each other.
OrderedMap<std::string, Template> templates;

// Destroys from the newest back, down to the given count.
void KeepFirstTemplates(std::size_t count) {
  for (; templates.size() > count; templates.pop_back()) DestroyNow(templates.back().second);
}

// Copies one tree in two passes: all objects and components, then the fields, which may refer to any of them.
class Copier {
 public:
  explicit Copier(const SceneObject& copy) : root_(copy) {}

  void CopyObjects(SceneObject& original, SceneObject& copy) {
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.activeSelf());
    pairs_.push_back({&original, &copy});
    for (std::size_t index = 0; index < original.componentCount(); ++index) {
      Component& source = original.component(index);
      if (Lifecycle::IsMarked(source)) continue;
      // Component 0 is the transform, which a new object already has; the others must be added.
      Component& target = index == 0 ? copy.transform() : copy.AddComponent(source.type());
      components_.push_back({&source, &target});
      pairs_.push_back({&source, &target});
    }
    for (const Ref<Transform>& transform : original.transform().children()) {
      SceneObject& child = transform->object();
      // The copy may stand inside its original.
      if (&child == &root_ || Lifecycle::IsMarked(child)) continue;
      CopyObjects(child, Lifecycle::MakeObject(child.name, copy.transform()));
    }
  }

  void CopyFields() {
    // Sorted by the original's address, the pairs can be searched by bisection for each reference.
    std::ranges::sort(pairs_, {}, &Pair<Object>::original);
    const auto copyOf = [this](Object* object) {
      const auto pair = std::ranges::lower_bound(pairs_, object, {}, &Pair<Object>::original);
      // A reference to something within the tree moves to its copy; one that points outside the
      // tree, or to null, stays as it is.
      return pair != pairs_.end() && pair->original == object ? pair->copy : object;
    };
    for (const auto& [original, copy] : components_) {
      copy->type().CopyFields(dynamic_cast<void*>(copy), dynamic_cast<void*>(original), copyOf);
    }
  }

 private:
  template <class T>
  struct Pair {
    T* original;
    T* copy;
  };

  const SceneObject& root_;
  std::vector<Pair<Object>> pairs_;
  std::vector<Pair<Component>> components_;
};

}  // namespace

bool Template::Exists(const std::string& name) {
  return templates.contains(name) || resources::Locate(TemplateFile(name));
}

Template Template::Load(const std::string& name) {
  if (const auto known = templates.find(name); known != templates.end()) return known->second;
  const KeptDocuments documents;
  const Blueprint blueprint = ReadTemplateBlueprint(name);
  // Taken before this template is listed, so that a failure removes it together with the templates
  // that its fields loaded.
  const std::size_t countBefore = templates.size();
  const Template root(Lifecycle::MakeTemplateRoot(blueprint.name));
  templates[name] = root;
  try {
    TreeBuilder builder;
    builder.Add(*root, blueprint);
    builder.ReadFields();
    builder.Finish();
  } catch (...) {
    // Those that it named may name it in turn.
    KeepFirstTemplates(countBefore);
    throw;
  }
  return root;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original) { return Instantiate(original, {}); }

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent) {
  const Ref<SceneObject> copy = Lifecycle::MakeObject(original->name, parent);
  try {
    Copier copier(*copy);
    copier.CopyObjects(*original, *copy);
    copier.CopyFields();
    Lifecycle::FinishLoading({&copy, 1});
  } catch (...) {
    // The copy is already part of the scene at this point, so a half-filled one must be removed.
    DestroyNow(copy);
    throw;
  }
  // Waking comes after the try block: an exception from here on does not destroy the finished
  // copy.
  Lifecycle::Wake({&copy, 1});
  return copy;
}

}  // namespace platform
