#pragma once

#include <string_view>

#include "platform/content/value.h"

namespace platform {

class SceneObject;

// Visits the value at a path such as "LevelManager.curtarget.oType". It starts at the scene's first active component
// of that type or a subclass, else at the first. A step is a field, a list's item by number, or x, y, z, w of a
// vector and r, g, b, a of a colour. A type alone gives a reference to the component. Throws `ContentError`.
void VisitPath(std::string_view path, Access access, ValueVisitor visit);

// The scene object of the reference at `path`; empty for an empty reference and for any other value.
Ref<SceneObject> ObjectAtPath(std::string_view path);

}  // namespace platform
