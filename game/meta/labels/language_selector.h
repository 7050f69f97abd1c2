#pragma once

#include "framework/vocabulary.h"

namespace platform {
class Button;
}

// Two buttons that step through the game's languages, round and round.
class LanguageSelector : public Component {
 public:
  static void Describe(Type<LanguageSelector>& type);

  Ref<Button> next;
  Ref<Button> previous;

  // Forwards for a positive direction, otherwise back.
  void Select(int direction);

  void Awake() override;
};
