#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/content/value_traits.h"
#include "platform/scene/component.h"

namespace platform {

// What `T::Describe` fills in:
//
//   void Door::Describe(Type<Door>& type) {
//     type.Base<Component>()
//         .Field("hinge", &Door::hinge)    // authored: loaded and copied
//         .State("isOpen", &Door::isOpen)  // run-time: only shown
//         .Action("Slam", &Door::Slam);
//   }
//
// Names are string literals.
template <class T>
class Type {
 public:
  static TypeInfo Build() {
    Type type;
    if constexpr (std::is_default_constructible_v<T>) type.info_.create_ = []() -> void* { return new T(); };
    if constexpr (std::derived_from<T, Component>) type.info_.overrides_ = Overrides();
    if constexpr (Described<T>) {
      T::Describe(type);
    } else if constexpr (std::derived_from<T, Component>) {
      type.template Base<Component>();
    }
    return std::move(type.info_);
  }

  // A base class, whose fields and actions come along, or an interface.
  template <class B>
  Type& Base() {
    info_.bases_.push_back({&TypeOf<B>, [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); }});
    return *this;
  }

  template <class V, class Owner>
  Type& Field(std::string_view name, V Owner::* member) {
    return Add<Member<V, true>>(name, member);
  }
  // An authored property. Its setter also runs while the object is being loaded.
  template <class Getter, class Setter>
  Type& Field(std::string_view name, Getter get, Setter set) {
    return Add<Property<Getter, Setter, true>>(name, get, set);
  }

  // A member, or a getter: a method, or a function of `T&`.
  template <class Source>
  Type& State(std::string_view name, Source source) {
    if constexpr (std::is_member_object_pointer_v<Source>) {
      return Add<Member<ResultOf<Source>, false>>(name, source);
    } else {
      return Add<Property<Source, std::nullptr_t, false>>(name, source, nullptr);
    }
  }
  template <class Getter, class Setter>
  Type& State(std::string_view name, Getter get, Setter set) {
    return Add<Property<Getter, Setter, false>>(name, get, set);
  }

  // A method that content can bind to a click or to a clip's event.
  template <class Result, class Owner>
  Type& Action(std::string_view name, Result (Owner::*method)()) {
    const auto check = [](const Node& argument) {
      if (!argument.isNull()) argument.Fail("this action takes no argument");
    };
    info_.actions_.push_back({name, check, [method](void* self, const Node&) { (static_cast<T*>(self)->*method)(); }});
    return *this;
  }
  template <class Result, class Owner, class Parameter>
  Type& Action(std::string_view name, Result (Owner::*method)(Parameter)) {
    using Argument = std::remove_cvref_t<Parameter>;
    info_.actions_.push_back(
        {name, [](const Node& argument) { ReadAs<Argument>(argument); },
         [method](void* self, const Node& argument) { (static_cast<T*>(self)->*method)(ReadAs<Argument>(argument)); }});
    return *this;
  }

 private:
  template <class Getter>
  using ResultOf = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

  template <class V, bool kAuthored>
  struct Member final : FieldInfo {
    Member(std::string_view name, V T::* member) : FieldInfo(name, kAuthored), member(member) {}

    void Visit(void* owner, Access, ValueVisitor visit) const override {
      visit(ValueOf(static_cast<T*>(owner)->*member));
    }
    void Copy(void* to, void* from, CopyMap map) const override {
      if constexpr (kAuthored) {
        if (to != from) static_cast<T*>(to)->*member = static_cast<T*>(from)->*member;
        Relink(static_cast<T*>(to)->*member, map);
      }
    }

    V T::* member;
  };

  template <class Getter, class Setter, bool kAuthored>
  struct Property final : FieldInfo {
    Property(std::string_view name, Getter get, Setter set) : FieldInfo(name, kAuthored), get(get), set(set) {}

    void Visit(void* owner, Access access, ValueVisitor visit) const override {
      ResultOf<Getter> value = std::invoke(get, *static_cast<T*>(owner));
      visit(ValueOf(value));
      if (access == Access::Read) return;
      if constexpr (!std::is_null_pointer_v<Setter>) {
        std::invoke(set, *static_cast<T*>(owner), std::move(value));
      } else if constexpr (!requires { value.id(); }) {  // a write through a reference needs no setter
        throw ContentError("'" + std::string(name) + "' can only be read");
      }
    }
    void Copy(void* to, void* from, CopyMap map) const override {
      if constexpr (kAuthored) {
        ResultOf<Getter> value = std::invoke(get, *static_cast<T*>(from));
        Relink(value, map);
        std::invoke(set, *static_cast<T*>(to), std::move(value));
      }
    }

    Getter get;
    Setter set;
  };

  template <class Kind, class... Args>
  Type& Add(Args... args) {
    info_.fields_.emplace_back(new Kind(args...));
    return *this;
  }

  // `&T::Update` is a member of `Component` unless a class on the way overrides it, in public or not.
  static TypeInfo::PerFrameCallbacks Overrides() {
    using Inherited = void (Component::*)();
    return {!requires {requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
  }
  , !requires { requires std::same_as<decltype(&T::Update), Inherited>; },
      !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
};
}  // namespace platform

TypeInfo info_{typeid(T)};
}
;

}  // namespace platform
