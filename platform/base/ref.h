#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace platform {

struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // no object has generation 0

  bool operator==(const ObjectId&) const = default;
};

// Anything that a `Ref` can point to or that can own a listener: scene objects, components, and any plain class that
// derives from it.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}  // a copy is another object
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId id() const { return id_; }

  // Null once the object is gone.
  static Object* Find(ObjectId id);

 protected:
  // Makes every reference false ahead of the destructor.
  void Retire();

 private:
  ObjectId id_;
};

// The name of a C++ type as it is written in code.
std::string ReadableName(const std::type_info& type);
[[noreturn]] void ThrowNullReference(const std::type_info& type);

// A reference that owns nothing. It is false once its target is destroyed, and throws `NullReferenceError` when it is
// used then. `T` is an `Object`, or an interface that the target implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : id_(target ? target->id() : ObjectId()) {}
  template <std::derived_from<T> U>
  Ref(U& target) : id_(target.id()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Ref(const Ref<U>& other) : id_(other.id()) {}

  // Empty unless `object` is a `T`.
  static Ref Cast(Object* object) {
    Ref ref;
    if (dynamic_cast<T*>(object)) ref.id_ = object->id();
    return ref;
  }

  template <class U>
  Ref<U> As() const {
    return Ref<U>::Cast(Object::Find(id_));
  }

  // For use on the spot; never store the pointer.
  T* get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(Object::Find(id_));
    } else {
      return dynamic_cast<T*>(Object::Find(id_));
    }
  }

  T& operator*() const {
    T* target = get();
    if (!target) ThrowNullReference(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Object::Find(id_) != nullptr; }

  ObjectId id() const { return id_; }

  // Compares identities, also of destroyed targets.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id_ == other.id();
  }
  bool operator==(const Object* other) const { return Object::Find(id_) == other; }

 private:
  ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
  std::size_t operator()(const platform::Ref<T>& ref) const { return ref.id().slot; }
};
