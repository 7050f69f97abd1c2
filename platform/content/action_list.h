#pragma once

#include <string>
#include <vector>

#include "platform/content/type.h"

namespace platform {

// Actions of components, bound in content. Each names an object's path, a type and one of its actions:
//
//   actions: [{target: Gate, call: Door.Slam}, {target: ., call: SceneObject.SetActive, with: false}]
class ActionList {
 public:
  bool empty() const { return calls_.empty(); }
  // Skips targets that are gone, and logs what an action throws.
  void operator()() const;

 private:
  friend struct ValueTraits<ActionList>;

  struct Call {
    Ref<Object> target;
    std::string action;
    Node argument;
  };

  std::vector<Call> calls_;
};

template <>
struct ValueTraits<ActionList> {
  static void Read(ActionList& value, const Node& node, const ReadContext& context);
  static Node Show(const ActionList& value);
  static void Relink(ActionList& value, CopyMap map);
};

}  // namespace platform
