#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "platform/content/type_info.h"

namespace Ondrix {

// A class chosen in content by its name: as the type table lists it ("Harbour"), or as it is written in code with dots
// ("Ondrix.Spaces.Harbour"). The application is one assembly, so an assembly name only qualifies the class's.
struct TypeSelector {
  // Names the base class whose subclasses a selector may choose, for whoever edits it.
  struct TargetAttribute {
    explicit TargetAttribute(const TypeInfo& type) : type(&type) {}

    const TypeInfo* type;
  };

  static void Describe(Type<TypeSelector>& type);

  static constexpr std::string_view nullClassName = "<null>";

  // The class's name, then ", " and the assembly's when there is one.
  std::string GetTypeName() const;
  std::string ToString() const { return GetTypeName(); }
  // Null for an unknown class, which is not looked for again.
  const TypeInfo* GetSelectedType();
  // A new object of the chosen class, through its default constructor; null when there is none or it is no `T`.
  template <class T>
  std::unique_ptr<T> Emit() {
    const TypeInfo* selected = GetSelectedType();
    return selected ? selected->Create<T>() : nullptr;
  }

  std::string className;
  std::string assemblyName;
  const TypeInfo* type = nullptr;
};

}  // namespace Ondrix
