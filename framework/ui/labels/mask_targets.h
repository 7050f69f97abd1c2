#pragma once

#include <vector>

#include "framework/vocabulary.h"

namespace Ondrix::UI {

enum class ComparisonAction { Deactivate, LockButton };

// What a mask switches, and how. A mask derives from it and names it as a `Base`, which brings the fields along.
class MaskTargets {
 public:
  static void Describe(Type<MaskTargets>& type);

  // Whether the children of the mask's own object are switched too, ahead of `targets`.
  bool allChild = true;
  std::vector<Ref<SceneObject>> targets;
  ComparisonAction action = ComparisonAction::Deactivate;

  // False hides them, or locks their buttons.
  void AllTargets(const Transform& owner, bool value) const;
  void Action(SceneObject& target, bool value) const;
};

}  // namespace Ondrix::UI
