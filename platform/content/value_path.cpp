/*
 * Walks a dotted path from a component in the scene down to one value. `VisitPath` finds the
 * component, then `Descend` takes one step per key, and `ObjectAtPath` uses the same walk to get
 * at a reference's target.
 */
#include "platform/content/value_path.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/content/type_table.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

Ref<Component> FirstOfType(std::string_view name) {
  const TypeInfo& type = TypeTable::Instance().Get(name);
  Ref<Component> first;
  for (const Ref<Component>& component : scene::FindComponents<Component>(Inactive::Include)) {
    if (!component->type().DerivesFrom(type.id())) continue;
    // An active match ends the search at once; an inactive one is only remembered in case no
    // active one follows.
    if (component->object().activeInHierarchy()) return component;
    if (!first) first = component;
  }
  if (!first) throw ContentError(fmt::format("the scene has no {}", name));
  return first;
}

bool VisitAxis(const Value& value, std::string_view key, ValueVisitor visit) {
  const std::span<float> floats = value.floats();
  // The size check below is needed because `find` also matches "xy" or an empty key, at 0. A "z"
  // on a two-number vector gives axis 2 and is refused, and so is any key on a single float.
  const std::size_t axis = std::string_view(value.As<Color>() ? "rgba" : "xyzw").find(key);
  if (key.size() != 1 || floats.size() < 2 || axis >= floats.size()) return false;
  visit(ValueOf(floats[axis]));
  return true;
}

// `value` is what the path gives up to `dot`.
void Descend(const Value& value, std::string_view path, std::size_t dot, Access access, ValueVisitor visit) {
  if (dot == path.size()) return visit(value);
  // With "A.b.c" and `dot` at 1, `next` is 3 and the key is "b"; the step after it has `next` at
  // the path's end.
  const std::size_t next = std::min(path.find('.', dot + 1), path.size());
  const std::string_view key = path.substr(dot + 1, next - dot - 1);
  // The rest of the path runs inside the visit, not after it: a property hands out a temporary and
  // calls its setter once the visitor returns, so a deeper write must be done by then.
  const auto descend = [&](const Value& child) { Descend(child, path, next, access, visit); };
  if (value.VisitChild(key, access, descend) || VisitAxis(value, key, descend)) return;
  if (value.Show().isNull()) throw ContentError(fmt::format("{} is empty", path.substr(0, dot)));
  throw ContentError(fmt::format("{} has no '{}'", path.substr(0, dot), key));
}

}  // namespace

void VisitPath(std::string_view path, Access access, ValueVisitor visit) {
  const std::size_t dot = std::min(path.find('.'), path.size());
  Ref<Component> start = FirstOfType(path.substr(0, dot));
  Descend(ValueOf(start), path, dot, access, visit);
}

Ref<SceneObject> ObjectAtPath(std::string_view path) {
  Ref<Object> target;
  // The callback returns the object it was given, so relinking leaves the reference as it is. An
  // empty reference shows as null, is no scalar, and leaves `target` empty.
  VisitPath(path, Access::Read, [&](const Value& value) {
    // Relinking a reference to itself tells its target, whatever its type.
    if (value.Show().isScalar())
      value.type.relink(value.address, [&](Object* object) { return (target = object).get(); });
  });
  const Ref<Component> component = target.As<Component>();
  return component ? component->object() : target.As<SceneObject>();
}

}  // namespace platform
