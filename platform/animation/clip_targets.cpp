/*
 * Resolves the object paths and type names written in a clip against a live hierarchy, and derives
 * the path that mirrored playing needs. A missing object or component comes back empty, so the
 * caller decides whether that is an error. An ambiguous path or an unknown type fails at `place`
 * instead.
 */
#include "platform/animation/clip_targets.h"

#include "platform/content/type_table.h"
#include "platform/scene/scene_object.h"

namespace platform {

Ref<Transform> FindClipTarget(Transform& root, const std::string& path, const Node& place) {
  if (path == ".") return root;
  if (const Ref<Transform> found = root.Find(path)) return found;

  const std::size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  Ref<Transform> found;
  // Inactive objects count, too. The walk goes on after a match, since a second one must be
  // reported rather than the choice left to the order of the children.
  root.object().Visit(Inactive::Include, [&](SceneObject& object) {
    if (object.name != first || &object == &root.object()) return;
    const Ref<Transform> match = object.transform().Find(rest);
    if (match && found) place.Fail("'" + root.object().Path() + "' has more than one '" + path + "'; write its path");
    if (match) found = match;
  });
  return found;
}

Ref<Component> FindClipComponent(const Transform& target, const std::string& typeName, const Node& place) {
  const TypeInfo* type = TypeTable::Instance().Find(typeName);
  if (!type) place.Fail("unknown type '" + typeName + "'");
  const SceneObject& object = target.object();
  for (std::size_t index = 0; index < object.componentCount(); ++index) {
    if (object.component(index).type().DerivesFrom(type->id())) return object.component(index);
  }
  return {};
}

std::string MirroredPath(const std::string& path) {
  std::string mirrored;
  // A single pass from left to right, so a swapped piece is never swapped back: "LeftArm/Hand_L"
  // becomes "RightArm/Hand_R".
  for (std::string_view rest = path; !rest.empty();) {
    const bool endsName = rest.size() == 1 || rest[1] == '/';
    std::size_t used = 1;
    if (rest.starts_with("Left")) {
      mirrored += "Right";
      used = 4;
    } else if (rest.starts_with("Right")) {
      mirrored += "Left";
      used = 5;
    } else if (endsName && (rest[0] == 'L' || rest[0] == 'R')) {
      mirrored += rest[0] == 'L' ? 'R' : 'L';
    } else {
      mirrored += rest[0];
    }
    rest.remove_prefix(used);
  }
  return mirrored;
}

}  // namespace platform
