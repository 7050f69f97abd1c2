#pragma once

#include <algorithm>
#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/content/type.h"

namespace Ondrix::ContentManager {

class LiveContext;

class ILiveContexted {
 public:
  virtual ~ILiveContexted() = default;

  virtual void Initialize() = 0;
  virtual void Kill() = 0;
  // Whether `other` stands for the same content.
  virtual bool EqualContent(Ref<ILiveContexted> other) const = 0;

  // The context that added it last. Removal leaves it set.
  Ref<LiveContext> context;
};

// An empty condition holds for everything.
template <class T>
using Condition = std::function<bool(T&)>;

// The live objects of one scope, in the order they were added, and one argument per type for them to look up. It owns
// neither: what has been destroyed is not found.
class LiveContext : public Object {
 public:
  static LiveContext& globalContext();

  // Each argument is stored under its very type; of two of a type the first is kept.
  explicit LiveContext(const std::vector<Ref<Object>>& arguments = {});

  // False, with nothing done, for an item that is already here.
  bool Add(Ref<ILiveContexted> item, bool initialize = true);
  void Remove(Ref<ILiveContexted> item);
  bool Contains(Ref<ILiveContexted> item) const;
  void KillEverything();

  // A value of a class derived from `keyType` must be in the type table.
  void SetArgument(const TypeInfo* keyType, Ref<Object> value);
  template <class A>
  void SetArgument(Ref<A> value) {
    Store(typeid(A), value.template As<Object>());
  }
  // With `inherits` the bases that `A` describes count as keys too, and a value that is no `A` throws `bad_cast`.
  template <class A>
  Ref<A> GetArgument(bool inherits = false) const {
    const Ref<Object> value = inherits ? FindInherited(TypeOf<A>()) : FindExact(typeid(A));
    if (value && !value.As<A>()) throw std::bad_cast();
    return value.As<A>();
  }
  void RemoveArgument(Ref<Object> value);

  // With an `original`, only the objects that equal it in content match.
  template <class T>
  Ref<T> Get(const Condition<T>& condition = {}, Ref<ILiveContexted> original = {}) const {
    for (const Ref<ILiveContexted>& item : all_) {
      if (Matches(item, condition, original)) return item.As<T>();
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAll(const Condition<T>& condition = {}, Ref<ILiveContexted> original = {}) const {
    std::vector<Ref<T>> found;
    for (const Ref<ILiveContexted>& item : all_) {
      if (Matches(item, condition, original)) found.push_back(item.As<T>());
    }
    return found;
  }
  template <class T>
  int Count(const Condition<T>& condition = {}, Ref<ILiveContexted> original = {}) const {
    const auto matches = [&](Ref<ILiveContexted> item) { return Matches(item, condition, original); };
    return static_cast<int>(std::ranges::count_if(all_, matches));
  }
  template <class T>
  bool Contains(const Condition<T>& condition = {}, Ref<ILiveContexted> original = {}) const {
    return static_cast<bool>(Get<T>(condition, original));
  }
  template <class T>
  bool SetupItem(const std::type_identity_t<Condition<T>>& condition, Ref<T>& item) const {
    item = Get<T>(condition);
    return static_cast<bool>(item);
  }
  template <class T>
  bool SetupItem(Ref<T>& item) const {
    return SetupItem<T>({}, item);
  }

 private:
  struct Argument {
    const std::type_info* key;
    Ref<Object> value;
  };

  template <class T>
  static bool Matches(Ref<ILiveContexted> item, const Condition<T>& condition, Ref<ILiveContexted> original) {
    const Ref<T> typed = item.As<T>();
    return typed && (!original || original->EqualContent(item)) && (!condition || condition(*typed));
  }

  void Store(const std::type_info& key, Ref<Object> value);
  Ref<Object> FindExact(const std::type_info& key) const;
  Ref<Object> FindInherited(const TypeInfo& type) const;

  std::vector<Ref<ILiveContexted>> all_;
  std::vector<Argument> arguments_;
};

}  // namespace Ondrix::ContentManager
