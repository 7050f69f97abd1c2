#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "platform/base/function_ref.h"
#include "platform/base/ref.h"
#include "platform/content/node.h"

namespace platform {

// Finds what the references in content point to. This base finds nothing, for files that hold no objects.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  // The object that `path` names, or else its first component, that `accepts` takes. Fails on `path` without one.
  virtual Object& Resolve(const Node& path, bool (*accepts)(Object&), const std::type_info& wanted) const;
};

// Gives the copy of an object inside a copied tree, and any other object as it is.
using CopyMap = FunctionRef<Object*(Object*)>;

enum class Access { Read, Write };

struct Value;
using ValueVisitor = FunctionRef<void(const Value&)>;

// What the type table can do with a C++ type; made from its `ValueTraits`.
struct ValueType {
  const std::type_info& id;
  void (*read)(void* value, const Node& node, const ReadContext& context);
  Node (*show)(const void* value);
  // Points the references inside a copied value into the copy.
  void (*relink)(void* value, CopyMap map);
  // Visits a field of a record or of a reference's target, or a list's item by number. False without one.
  bool (*visitChild)(void* value, std::string_view key, Access access, ValueVisitor visit);
  // The numbers of a float, a vector or a colour, which clips can blend; otherwise empty.
  std::span<float> (*floats)(void* value);
};

// A borrowed value of any described type.
struct Value {
  void* address;
  const ValueType& type;

  void Read(const Node& node, const ReadContext& context = {}) const { type.read(address, node, context); }
  Node Show() const { return type.show(address); }
  bool VisitChild(std::string_view key, Access access, ValueVisitor visit) const {
    return type.visitChild(address, key, access, visit);
  }
  std::span<float> floats() const { return type.floats(address); }

  template <class T>
  T* As() const {
    return type.id == typeid(T) ? static_cast<T*>(address) : nullptr;
  }
};

}  // namespace platform
