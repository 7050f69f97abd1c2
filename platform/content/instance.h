#pragma once

#include "platform/content/type_info.h"

namespace platform {

class SceneObject;

// An object together with the description of its very type. Borrowed, like `Value`.
struct Instance {
  // Empty for null, and for an object that is neither of the scene nor in the type table.
  static Instance Of(Object* object);

  explicit operator bool() const { return type != nullptr; }

  const TypeInfo* type = nullptr;
  void* self = nullptr;
};

// The object itself, or else its first component, that is a `type`. Null without one.
Object* FindPart(SceneObject& object, const TypeInfo& type);

}  // namespace platform
