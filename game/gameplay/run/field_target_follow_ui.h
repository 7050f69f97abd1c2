#pragma once

#include "framework/vocabulary.h"

// A UI element that stays over an object on the field.
class FieldTargetFollowUI : public Component {
 public:
  static void Describe(Type<FieldTargetFollowUI>& type);

  Ref<Transform> followTrans;

  void LateUpdate() override;
};
