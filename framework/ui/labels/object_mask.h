#pragma once

#include <string>
#include <vector>

#include "framework/runtime/base_behaviour.h"
#include "framework/runtime/ui_refresh.h"
#include "framework/ui/labels/mask_targets.h"

namespace Ondrix::UI {

// While it is enabled, every refresh of the UI hides its targets or locks their buttons.
class ObjectMask final : public BaseBehaviour, public MaskTargets, public IUIRefresh {
 public:
  struct Arg {
    static void Describe(Type<Arg>& type);

    std::string name;
    std::string reference;
  };

  static void Describe(Type<ObjectMask>& type);

  // Content may carry a condition, but nothing evaluates it: it counts as false.
  std::vector<Arg> arguments;
  std::string expression = "A == B";

  bool enabled() const override;
  void Refresh() override;

  void OnEnable() override { Refresh(); }
  void Start() override;
  void OnDestroy() override { RemoveRefresh(this); }
};

}  // namespace Ondrix::UI
