#pragma once

#include <string>

#include "framework/vocabulary.h"

namespace platform {
class Button;
}

// Offers the game's store link to the player's other applications.
class MyGoogleNativeSharing : public Component {
 public:
  static void Describe(Type<MyGoogleNativeSharing>& type);

  static constexpr const char* kTitle = "It's a fun game";
  static constexpr const char* kInvitation = "Enjoy it together - Zumbrel";

  Ref<Button> shareBtn;

  // The store link, a line break and the invitation.
  static std::string ShareText();
  void Share();

  void OnLoaded() override;
  void Start() override;
};
