#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/enums.h"
#include "platform/base/errors.h"
#include "platform/base/geometry.h"
#include "platform/content/asset.h"
#include "platform/content/template.h"
#include "platform/content/type_info.h"
#include "platform/scene/layers.h"

namespace platform {

// How content writes a type. A specialisation has `Read` and `Show`, and where they apply `Relink`, `VisitChild` and
// `Floats`: see `ValueType`. A class of our own needs none when it has a `Describe`, or else
//   static T FromNode(const Node& node);  and  Node ToNode() const;
template <class T>
struct ValueTraits;

template <class T>
void Relink(T& value, CopyMap map) {
  if constexpr (requires { ValueTraits<T>::Relink(value, map); }) ValueTraits<T>::Relink(value, map);
}

template <class T>
inline const ValueType kValueType = {
    typeid(T),
    [](void* value, const Node& node, const ReadContext& context) {
      ValueTraits<T>::Read(*static_cast<T*>(value), node, context);
    },
    [](const void* value) { return ValueTraits<T>::Show(*static_cast<const T*>(value)); },
    [](void* value, CopyMap map) { Relink(*static_cast<T*>(value), map); },
    [](void* value, std::string_view key, Access access, ValueVisitor visit) {
      if constexpr (requires { &ValueTraits<T>::VisitChild; }) {
        return ValueTraits<T>::VisitChild(*static_cast<T*>(value), key, access, visit);
      }
      return false;
    },
    [](void* value) -> std::span<float> {
      if constexpr (requires { &ValueTraits<T>::Floats; }) return ValueTraits<T>::Floats(*static_cast<T*>(value));
      return {};
    }};

template <class T>
Value ValueOf(T& value) {
  return {&value, kValueType<T>};
}

// Reads a value that holds no references to objects.
template <class T>
T ReadAs(const Node& node) {
  T value{};
  ValueTraits<T>::Read(value, node, {});
  return value;
}

// The value under `key`, or `fallback` when the map has none.
template <class T>
T ReadOr(const Node& map, std::string_view key, T fallback) {
  if (const Node* node = map.Find(key)) ValueTraits<T>::Read(fallback, *node, {});
  return fallback;
}

namespace detail {

// Vectors are lists, or one number for every axis; rotations are Euler angles; colours are as `Color::Parse` reads
// them, or lists; rectangles are [x, y, width, height].
void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(std::int64_t& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(double& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vector2& value, const Node& node);
void ReadPlain(Vector3& value, const Node& node);
void ReadPlain(Vector4& value, const Node& node);
void ReadPlain(Quaternion& value, const Node& node);
void ReadPlain(Color& value, const Node& node);
void ReadPlain(Rect& value, const Node& node);
void ReadPlain(LayerMask& value, const Node& node);

Node ShowPlain(bool value);
Node ShowPlain(int value);
Node ShowPlain(std::int64_t value);
Node ShowPlain(float value);
Node ShowPlain(double value);
Node ShowPlain(const std::string& value);
Node ShowPlain(Vector2 value);
Node ShowPlain(Vector3 value);
Node ShowPlain(Vector4 value);
Node ShowPlain(Quaternion value);
Node ShowPlain(Color value);
Node ShowPlain(Rect value);
Node ShowPlain(LayerMask value);

int ReadEnum(const Node& node, std::span<const EnumEntry> entries);
// The name of the object, or of a component's object; null for none.
Node ShowReference(Object* target);
// Visits a field of a component or a scene object, and tells a component when it was written.
bool VisitField(Object* target, std::string_view key, Access access, ValueVisitor visit);
bool VisitField(const TypeInfo& type, void* self, std::string_view key, Access access, ValueVisitor visit);
std::optional<std::size_t> ParseIndex(std::string_view key, std::size_t size);
// Runs `load`, and gives a `ContentError` that has no place the place of `name`.
void LoadAt(const Node& name, FunctionRef<void()> load);

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <class T>
concept SelfReading = requires(const Node& node) { T::FromNode(node); };

}  // namespace detail

template <detail::OneOf<bool, int, std::int64_t, float, double, std::string, Vector2, Vector3, Vector4, Quaternion,
                        Color, Rect, LayerMask>
              T>
struct ValueTraits<T> {
  static void Read(T& value, const Node& node, const ReadContext&) { detail::ReadPlain(value, node); }
  static Node Show(const T& value) { return detail::ShowPlain(value); }
  static std::span<float> Floats(T& value) {
    if constexpr (detail::OneOf<T, float, Vector2, Vector3, Vector4, Color>) {
      return {reinterpret_cast<float*>(&value), sizeof(T) / sizeof(float)};
    }
    return {};
  }
};

template <class T>
  requires std::is_enum_v<T>
struct ValueTraits<T> {
  static void Read(T& value, const Node& node, const ReadContext&) {
    value = static_cast<T>(detail::ReadEnum(node, EnumEntries<T>()));
  }
  static Node Show(T value) { return Node::Text(EnumName(value)); }
};

template <detail::SelfReading T>
struct ValueTraits<T> {
  static void Read(T& value, const Node& node, const ReadContext&) { value = T::FromNode(node); }
  static Node Show(const T& value) { return value.ToNode(); }
};

// A record: a map of its fields.
template <Described T>
  requires(!detail::SelfReading<T>)
struct ValueTraits<T> {
  static void Read(T& value, const Node& node, const ReadContext& context) { TypeOf<T>().Read(&value, node, context); }
  static Node Show(const T& value) { return TypeOf<T>().Show(&value); }
  static void Relink(T& value, CopyMap map) { TypeOf<T>().CopyFields(&value, &value, map); }
  static bool VisitChild(T& value, std::string_view key, Access access, ValueVisitor visit) {
    return detail::VisitField(TypeOf<T>(), &value, key, access, visit);
  }
};

// The path of an object, or null.
template <class T>
struct ValueTraits<Ref<T>> {
  static void Read(Ref<T>& value, const Node& node, const ReadContext& context) {
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    value = Ref<T>::Cast(node.isNull() ? nullptr : &context.Resolve(node, accepts, typeid(T)));
  }
  static Node Show(const Ref<T>& value) { return detail::ShowReference(Object::Find(value.id())); }
  static void Relink(Ref<T>& value, CopyMap map) { value = Ref<T>::Cast(map(Object::Find(value.id()))); }
  static bool VisitChild(Ref<T>& value, std::string_view key, Access access, ValueVisitor visit) {
    return detail::VisitField(Object::Find(value.id()), key, access, visit);
  }
};

template <>
struct ValueTraits<Template> {
  static void Read(Template& value, const Node& node, const ReadContext&) {
    detail::LoadAt(node, [&] { value = node.isNull() ? Template() : Template::Load(node.AsText()); });
  }
  static Node Show(const Template& value) { return detail::ShowReference(Object::Find(value.id())); }
};

template <std::derived_from<Asset> T>
struct ValueTraits<AssetRef<T>> {
  static void Read(AssetRef<T>& value, const Node& node, const ReadContext&) {
    if constexpr (requires { T::Parse(node); }) {
      if (node.isMap() || node.isList()) return detail::LoadAt(node, [&] { value = T::Parse(node); });
    }
    detail::LoadAt(node, [&] { value = node.isNull() ? nullptr : LoadAsset<T>(node.AsText()); });
  }
  static Node Show(const AssetRef<T>& value) { return value ? Node::Text(value->name) : Node(); }
};

// A value that may be absent: an optional, or a record that others share. A copied tree gets a record of its own.
template <class Holder, class T>
struct MaybeTraits {
  static void Read(Holder& value, const Node& node, const ReadContext& context) {
    value = node.isNull() ? Holder() : Hold(T());
    if (value) ValueTraits<T>::Read(*value, node, context);
  }
  static Node Show(const Holder& value) { return value ? ValueTraits<T>::Show(*value) : Node(); }
  static void Relink(Holder& value, CopyMap map) {
    if (!value) return;
    value = Hold(*value);
    platform::Relink(*value, map);
  }
  static bool VisitChild(Holder& value, std::string_view key, Access access, ValueVisitor visit) {
    return value && ValueOf(*value).VisitChild(key, access, visit);
  }

 private:
  static Holder Hold(T value) {
    if constexpr (std::same_as<Holder, std::optional<T>>) {
      return value;
    } else {
      return std::make_shared<T>(std::move(value));
    }
  }
};

template <class T>
struct ValueTraits<std::optional<T>> : MaybeTraits<std::optional<T>, T> {};

template <Described T>
  requires(!std::derived_from<T, Asset>)
struct ValueTraits<std::shared_ptr<T>> : MaybeTraits<std::shared_ptr<T>, T> {};

template <class T>
struct ValueTraits<std::vector<T>> {
  static void Read(std::vector<T>& value, const Node& node, const ReadContext& context) {
    value.clear();
    for (const Node& item : node.items()) ValueTraits<T>::Read(value.emplace_back(), item, context);
  }
  static Node Show(const std::vector<T>& value) {
    Node list = Node::List();
    for (const T& item : value) list.Append(ValueTraits<T>::Show(item));
    return list;
  }
  static void Relink(std::vector<T>& value, CopyMap map) {
    for (T& item : value) platform::Relink(item, map);
  }
  static bool VisitChild(std::vector<T>& value, std::string_view key, Access, ValueVisitor visit) {
    const std::optional<std::size_t> index = detail::ParseIndex(key, value.size());
    if (index) visit(ValueOf(value[*index]));
    return index.has_value();
  }
};

}  // namespace platform
