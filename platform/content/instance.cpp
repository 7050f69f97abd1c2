/*
 * Pairs an object with the description of its dynamic type and its address, and picks the part of
 * a scene object that fits a given type.
 */
#include "platform/content/instance.h"

#include "platform/content/type_table.h"
#include "platform/scene/scene_object.h"

namespace platform {

Instance Instance::Of(Object* object) {
  if (!object) return {};
  // A dynamic cast to void* gives the start of the complete object, whichever base class the
  // pointer came through.
  void* self = dynamic_cast<void*>(object);
  if (const auto* component = dynamic_cast<Component*>(object)) return {&component->type(), self};
  if (dynamic_cast<SceneObject*>(object)) return {&TypeOf<SceneObject>(), self};
  return {TypeTable::Instance().Find(typeid(*object)), self};
}

Object* FindPart(SceneObject& object, const TypeInfo& type) {
  if (type.id() == typeid(SceneObject)) return &object;
  for (std::size_t index = 0; index < object.componentCount(); ++index) {
    if (object.component(index).type().DerivesFrom(type.id())) return &object.component(index);
  }
  return nullptr;
}

}  // namespace platform
