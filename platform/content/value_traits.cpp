/*
 * Converts between content nodes and C++ values, with a `ReadPlain` and a `ShowPlain` for each
 * plain type, and gives access to fields and list items by key. Readers report bad input through
 * `Fail` on the node, so the error carries its place. `LoadAt` does the same for code that throws
 * without knowing where it was called from.
 */
#include "platform/content/value_traits.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "platform/content/instance.h"
#include "platform/content/suggestion.h"
#include "platform/scene/scene_object.h"

namespace platform::detail {
namespace {

template <class Vector>
Vector ReadVector(const Node& node) {
  // A single number fills every axis, so a scale of 2 reads as (2, 2, 2). A list must have exactly
  // one number per axis.
  if (node.isScalar()) return Vector(node.AsFloat());
  if (std::ssize(node.items()) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
  Vector vector;
  for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = node.items()[axis].AsFloat();
  return vector;
}

Node ShowNumbers(std::initializer_list<float> numbers) {
  Node list = Node::List();
  for (const float number : numbers) list.Append(Node::Number(number));
  return list;
}

}  // namespace

void ReadPlain(bool& value, const Node& node) { value = node.AsBool(); }

void ReadPlain(int& value, const Node& node) {
  // Read as 64 bits first, so that 2147483648 is refused instead of wrapping to a negative number.
  const std::int64_t number = node.AsInteger();
  if (!std::in_range<int>(number)) node.Fail(node.AsText() + " does not fit in 32 bits");
  value = static_cast<int>(number);
}

void ReadPlain(std::int64_t& value, const Node& node) { value = node.AsInteger(); }

void ReadPlain(float& value, const Node& node) { value = node.AsFloat(); }

void ReadPlain(double& value, const Node& node) { value = node.AsDouble(); }

void ReadPlain(std::string& value, const Node& node) { value = node.isNull() ? "" : node.AsText(); }

void ReadPlain(Vector2& value, const Node& node) { value = ReadVector<Vector2>(node); }

void ReadPlain(Vector3& value, const Node& node) { value = ReadVector<Vector3>(node); }

void ReadPlain(Vector4& value, const Node& node) { value = ReadVector<Vector4>(node); }

// Content gives rotations as Euler angles, and `ShowPlain` turns them back into such angles.
void ReadPlain(Quaternion& value, const Node& node) { value = FromEuler(ReadVector<Vector3>(node)); }

void ReadPlain(Color& value, const Node& node) {
  // An unquoted # begins a comment in the file, which leaves the value null; hence the hint about
  // quotes.
  if (node.isNull()) node.Fail("expected a colour; put quotes around one that starts with #");
  if (node.isScalar()) {
    const std::optional<Color> color = Color::Parse(node.AsText());
    if (!color) node.Fail("'" + node.AsText() + "' is no colour; write \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    value = *color;
    return;
  }
  // Three channels get an alpha of 1, so [1, 0, 0] becomes (1, 0, 0, 1). Any other length goes to
  // the four-number reader, which fails unless there are four.
  const Vector4 channels = node.items().size() == 3 ? Vector4(ReadVector<Vector3>(node), 1) : ReadVector<Vector4>(node);
  value = {channels.x, channels.y, channels.z, channels.w};
}

void ReadPlain(Rect& value, const Node& node) {
  const Vector4 numbers = ReadVector<Vector4>(node);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

// The mask is replaced, not extended: it starts out full for "all" and otherwise empty, and then
// gains each listed layer.
void ReadPlain(LayerMask& value, const Node& node) {
  const bool isAll = node.isScalar() && node.AsText() == "all";
  value = isAll ? LayerMask::All() : LayerMask();
  if (isAll) return;
  for (const Node& layer : node.items()) value.Add(ReadAs<Layer>(layer));
}

Node ShowPlain(bool value) { return Node::Bool(value); }

Node ShowPlain(int value) { return Node::Integer(value); }

Node ShowPlain(std::int64_t value) { return Node::Integer(value); }

Node ShowPlain(float value) { return Node::Number(value); }

Node ShowPlain(double value) { return Node::Number(value); }

Node ShowPlain(const std::string& value) { return Node::Text(value); }

Node ShowPlain(Vector2 value) { return ShowNumbers({value.x, value.y}); }

Node ShowPlain(Vector3 value) { return ShowNumbers({value.x, value.y, value.z}); }

Node ShowPlain(Vector4 value) { return ShowNumbers({value.x, value.y, value.z, value.w}); }

Node ShowPlain(Quaternion value) { return ShowPlain(ToEuler(value)); }

Node ShowPlain(Color value) { return ShowNumbers({value.r, value.g, value.b, value.a}); }

Node ShowPlain(Rect value) { return ShowNumbers({value.x, value.y, value.width, value.height}); }

Node ShowPlain(LayerMask value) {
  // Compared with the full mask first, so that "all" is shown in the form that `ReadPlain`
  // accepts.
  if (value.bits() == LayerMask::All().bits()) return Node::Text("all");
  Node list = Node::List();
  for (const Layer layer : EnumValues<Layer>()) {
    if (value.Contains(layer)) list.Append(Node::Text(EnumName(layer)));
  }
  return list;
}

int ReadEnum(const Node& node, std::span<const EnumEntry> entries) {
  const std::string& text = node.AsText();
  std::vector<std::string> names;
  for (const EnumEntry& entry : entries) {
    // Accepts the name or the value in plain decimal: for a value of 2, "2" matches but "02" does
    // not. The first matching entry wins.
    if (entry.name == text || std::to_string(entry.value) == text) return entry.value;
    names.push_back(entry.name);
  }
  node.Fail("unknown value '" + text + "'" + Suggestion(text, names));
}

Node ShowReference(Object* target) {
  // An empty reference matches neither cast and ends up as a null node, which callers use to tell
  // that it is empty.
  if (const auto* object = dynamic_cast<SceneObject*>(target)) return Node::Text(object->name);
  if (const auto* component = dynamic_cast<Component*>(target)) return Node::Text(component->name());
  return target ? Node::Text(ReadableName(typeid(*target))) : Node();
}

bool VisitField(Object* target, std::string_view key, Access access, ValueVisitor visit) {
  const Instance instance = Instance::Of(target);
  if (!instance || !VisitField(*instance.type, instance.self, key, access, visit)) return false;
  // Runs after the visit, when a setter has already stored the new value. An unknown key has
  // returned before this, and a visit that throws skips it.
  if (access == Access::Write) {
    if (auto* component = dynamic_cast<Component*>(target)) component->OnFieldChanged();
  }
  return true;
}

bool VisitField(const TypeInfo& type, void* self, std::string_view key, Access access, ValueVisitor visit) {
  const Bound<FieldInfo> field = type.FindField(self, key);
  if (field) field.info->Visit(field.owner, access, visit);
  return static_cast<bool>(field);
}

std::optional<std::size_t> ParseIndex(std::string_view key, std::size_t size) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  // The whole key must be a number within the list: for a size of 3, "2" gives 2, while "3", "1x",
  // "-1" and an empty key give nothing.
  if (error != std::errc() || end != key.data() + key.size() || index >= size) return std::nullopt;
  return index;
}

void LoadAt(const Node& name, FunctionRef<void()> load) {
  try {
    load();
  } catch (const ContentError& error) {
    // An error that already has a place keeps it, so with nested calls the innermost place is
    // reported. Errors without one, and other standard exceptions, are reported at `name`.
    if (error.hasPlace()) throw;
    name.Fail(error.what());
  } catch (const std::exception& error) {
    name.Fail(error.what());
  }
}

}  // namespace platform::detail
