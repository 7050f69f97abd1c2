#pragma once

#include "framework/vocabulary.h"

namespace platform {
class Button;
}

// Makes a button open the privacy page in the system's language.
class PrivacyOpenButton : public Component {
 public:
  static void Describe(Type<PrivacyOpenButton>& type);

  Ref<Button> btn;

  void Start() override;
};
