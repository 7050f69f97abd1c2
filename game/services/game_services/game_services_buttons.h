#pragma once

#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "game/services/game_services/i_localized.h"

namespace Ondrix {
class ContentAnimator;
class ContentSound;
}  // namespace Ondrix

namespace platform {
class Button;
class Text;
}  // namespace platform

// Signs in or out, whichever fits, and says which it will do.
class MyGoogleSignInOutBtn : public Component {
 public:
  static void Describe(Type<MyGoogleSignInOutBtn>& type);

  Ref<Ondrix::ContentAnimator> animator;
  Ref<Ondrix::ContentSound> sound;
  Ref<Button> btn;
  Ref<Text> text;

  void Refresh();

  void OnLoaded() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
};

// Loads the profile from the cloud.
class LoadGameBtn : public Component {
 public:
  static void Describe(Type<LoadGameBtn>& type);

  Ref<Button> saveGameBtn;

  void OnLoaded() override;
  void Start() override;
};

// Saves the profile to the cloud.
class SaveGameBtn : public Component {
 public:
  static void Describe(Type<SaveGameBtn>& type);

  Ref<Button> saveGameBtn;

  void OnLoaded() override;
  void Start() override;
};

// Its click does nothing yet; the achievements open from the developer panel.
class ShowAchievementBtn : public Component {
 public:
  static void Describe(Type<ShowAchievementBtn>& type);

  Ref<Button> btn;

  void OnLoaded() override;
  void Start() override;
};

// Reports each press of the button on its object; the sheet itself is `MyGoogleNativeSharing`'s.
class ShareButton : public Component, public ILocalized {
 public:
  static void Describe(Type<ShareButton>& type);

  std::vector<std::string> RequriedLocalizationKeys() const override;

  void Awake() override;

 private:
  Routine ReportPress();
};
