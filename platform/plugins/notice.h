#pragma once

#include "platform/scene/component.h"

namespace platform {

class Text;

// A word from a plug-in that goes away by itself, in real time. It takes no input.
class Notice final : public Component {
 public:
  static void Describe(Type<Notice>& type);

  float seconds = 2.5f;
  Ref<Text> heading;

  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace platform
