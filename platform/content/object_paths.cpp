/*
 * Follows slash-separated paths from content to a live object or component. Follow picks a
 * starting level from the first step and then moves one step at a time; Resolve takes the object
 * it arrives at, or the first of its components that the caller's test accepts. A name has to
 * match exactly one candidate. Otherwise the path's node fails, which gives the error its file and
 * line.
 */
#include "platform/content/object_paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/content/suggestion.h"

namespace platform {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

Ref<SceneObject> ParentOf(Ref<SceneObject> object) {
  const Ref<Transform> parent = object->transform().parent();
  return parent ? &parent->object() : nullptr;
}

// Returns the single match. With several, the message shows the full paths of the first two; with
// none, it suggests a similar name among the candidates.
Ref<SceneObject> OnlyOneNamed(const std::string& name, const Objects& candidates, Ref<SceneObject> above,
                              const Node& path) {
  Objects matches;
  std::ranges::copy_if(candidates, std::back_inserter(matches), [&](auto object) { return object->name == name; });
  if (matches.size() == 1) return matches[0];
  if (!matches.empty()) {
    path.Fail(fmt::format("'{}' could be {} or {}; write more of its path, or rename one", name, matches[0]->Path(),
                          matches[1]->Path()));
  }
  std::vector<std::string> names;
  for (const Ref<SceneObject>& object : candidates) names.push_back(object->name);
  path.Fail(fmt::format("there is no '{}' in {}{}", name, above ? above->Path() : "the scene",
                        above && above->name == name ? "; write / for the root" : Suggestion(name, names)));
}

}  // namespace

Object& ObjectPaths::Resolve(const Node& path, bool (*accepts)(Object&), const std::type_info& wanted) const {
  const Level object = Follow(path);
  if (!object) path.Fail("'" + path.AsText() + "' is the scene itself; name one of its objects");
  if (accepts(*object)) return *object;
  for (std::size_t index = 0; index < object->componentCount(); ++index) {
    if (accepts(object->component(index))) return object->component(index);
  }
  path.Fail(fmt::format("'{}' has no {}; add one, or name another object", object->Path(), ReadableName(wanted)));
}

ObjectPaths::Level ObjectPaths::Follow(const Node& path) const {
  if (path.AsText().empty()) path.Fail("the path is empty; write ~ for no object");
  std::istringstream steps(path.AsText());
  std::string step;
  std::getline(steps, step, '/');

  // "." and ".." start at the owner, anything else at the root of the file that holds the path.
  // "/" gives one empty step, which stays at that root.
  Level level = step == "." || step == ".." ? owner_ : RootOfFile(path.file());
  bool isFirst = true;
  do {
    if (step == "..") {
      // In a scene, ".." from a root object leads to the scene, so "../Lamp" finds another root. A
      // template has no scene above its root, so there the same step fails.
      if (!level || (level->isTemplate() && !ParentOf(level)))
        path.Fail("'" + path.AsText() + "' leads above the root");
      level = ParentOf(level);
    } else if (!step.empty() && step != ".") {
      // Only a bare first name may skip levels: "Handle" can find a deep descendant, while
      // "/Handle" and "./Handle" accept a direct child only.
      level = isFirst ? ChildOrDescendant(level, step, path) : Child(level, step, path);
    }
    isFirst = false;
  } while (std::getline(steps, step, '/'));
  return level;
}

// Climbs from the owner to the nearest object at which this file's paths start. When none is
// found, the paths start at the scene.
ObjectPaths::Level ObjectPaths::RootOfFile(const std::string& file) const {
  for (Level level = owner_; level; level = ParentOf(level)) {
    const auto files = fileRoots_.find(level);
    if (files != fileRoots_.end() && std::ranges::count(files->second, file) > 0) return level;
  }
  return {};
}

ObjectPaths::Level ObjectPaths::Child(Level parent, const std::string& name, const Node& path) const {
  return OnlyOneNamed(name, Children(parent), parent, path);
}

ObjectPaths::Level ObjectPaths::ChildOrDescendant(Level root, const std::string& name, const Node& path) const {
  const Objects children = Children(root);
  // A direct child wins over deeper objects of the same name, so those do not make the path
  // ambiguous.
  if (std::ranges::any_of(children, [&](auto child) { return child->name == name; })) return Child(root, name, path);
  Objects descendants;
  for (const Ref<SceneObject>& child : children) {
    child->Visit(Inactive::Include, [&](SceneObject& object) { descendants.emplace_back(object); });
  }
  return OnlyOneNamed(name, descendants, root, path);
}

Objects ObjectPaths::Children(Level parent) const {
  if (!parent) return {roots_.begin(), roots_.end()};
  Objects children;
  for (const Ref<Transform>& child : parent->transform().children()) children.emplace_back(child->object());
  return children;
}

}  // namespace platform
