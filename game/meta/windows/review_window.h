#pragma once

#include "framework/vocabulary.h"

namespace platform {
class Button;
}

// Answers whether the player would rate the game now or later. Each showing needs a fresh copy.
class ReviewWindow : public Component {
 public:
  static void Describe(Type<ReviewWindow>& type);

  Ref<Button> okbtn;
  Ref<Button> laterbtn;

  void Start() override;

 private:
  void Answer(bool isOk);
};
