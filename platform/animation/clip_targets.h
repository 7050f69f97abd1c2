#pragma once

#include <string>

#include "platform/base/ref.h"

// Finds what a clip names. `place` is where it names it, for errors.
namespace platform {

class Component;
class Node;
class Transform;

// "." is the root. Any other path begins at a child of the root, or else at the only descendant of that name.
Ref<Transform> FindClipTarget(Transform& root, const std::string& path, const Node& place);
// The object's first component that is of the named type.
Ref<Component> FindClipComponent(const Transform& target, const std::string& typeName, const Node& place);
// The path of the other side's object: "Left" and "Right" swap, and so do a name's last letters "L" and "R".
std::string MirroredPath(const std::string& path);

}  // namespace platform
