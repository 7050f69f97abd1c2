#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/content/value.h"

namespace platform {

// One field of a described type. `owner` is the address of the class that declared it.
class FieldInfo {
 public:
  FieldInfo(std::string_view name, bool isAuthored) : name(name), isAuthored(isAuthored) {}
  virtual ~FieldInfo() = default;

  // With `Write`, what `visit` leaves in the value is stored. Throws `ContentError` for a field that is only shown.
  virtual void Visit(void* owner, Access access, ValueVisitor visit) const = 0;
  virtual void Copy(void* to, void* from, CopyMap map) const = 0;

  const std::string_view name;
  // Loaded and copied; otherwise it is run-time state.
  const bool isAuthored;
};

struct ActionInfo {
  std::string_view name;
  // Fails on an argument that the action cannot take.
  void (*check)(const Node& argument);
  std::function<void(void* owner, const Node& argument)> invoke;
};

// A field or an action together with the instance it belongs to. Borrowed, like `Value`.
template <class Info>
struct Bound {
  const Info* info = nullptr;
  void* owner = nullptr;

  explicit operator bool() const { return info != nullptr; }
};

// What a component or a record says of itself in `Describe`. `self` is always the address of an instance as this very
// type; for a component that is `dynamic_cast<void*>(&component)`.
class TypeInfo {
 public:
  struct Base {
    const TypeInfo& (*type)();
    void* (*upcast)(void* self);
  };
  struct PerFrameCallbacks {
    bool fixedUpdate = false, update = false, lateUpdate = false;
  };

  explicit TypeInfo(const std::type_info& id);

  // The name in code, such as "Ondrix::UI::UIPanel", and its last word.
  const std::string& fullName() const { return fullName_; }
  std::string_view name() const;
  const std::type_info& id() const { return *id_; }
  const PerFrameCallbacks& overrides() const { return overrides_; }

  // True for the type itself, too.
  bool DerivesFrom(const std::type_info& base) const;
  // Null when it does not derive from `base`.
  void* Upcast(void* self, const std::type_info& base) const;

  bool canCreate() const { return create_ != nullptr; }
  // Null for an abstract type, one without a default constructor, or one that is no `T`.
  template <class T>
  std::unique_ptr<T> Create() const {
    if (!canCreate() || !DerivesFrom(typeid(T))) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(Upcast(create_(), typeid(T))));
  }

  // The bases' fields come first.
  void ForEachField(void* self, FunctionRef<void(const FieldInfo& field, void* owner)> visit) const;
  Bound<FieldInfo> FindField(void* self, std::string_view name) const;
  Bound<ActionInfo> FindAction(void* self, std::string_view name) const;
  std::vector<std::string> ActionNames() const;

  // Fills the authored fields that the map names; any other key fails.
  void Read(void* self, const Node& map, const ReadContext& context) const;
  // Every field, authored or not.
  Node Show(const void* self) const;
  void CopyFields(void* to, void* from, CopyMap map) const;

 private:
  template <class T>
  friend class Type;

  const std::type_info* id_;
  std::string fullName_;
  std::vector<Base> bases_;
  std::vector<std::unique_ptr<FieldInfo>> fields_;
  std::vector<ActionInfo> actions_;
  void* (*create_)() = nullptr;
  PerFrameCallbacks overrides_;
};

template <class T>
class Type;

template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = Type<T>::Build();
  return info;
}

}  // namespace platform
