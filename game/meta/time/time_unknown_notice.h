#pragma once

#include "framework/vocabulary.h"

// Shows a notice if the time is unknown when it is enabled.
class TimeUnknownNotice : public Component {
 public:
  static void Describe(Type<TimeUnknownNotice>& type);

  void OnEnable() override;

 private:
  Ref<SceneObject> notification_;
};
