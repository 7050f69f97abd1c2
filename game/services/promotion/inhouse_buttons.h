#pragma once

#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/content/asset.h"

namespace platform {
class Button;
class Image;
class Sprite;
}  // namespace platform

namespace Ondrix {
class ContentAnimator;
class ContentSound;
}  // namespace Ondrix

// Opens a promoted game in the store, or every game of the publisher.
class InhouseAppBtn : public Component {
 public:
  static void Describe(Type<InhouseAppBtn>& type);

  Ref<Button> btn;
  bool isAllGamePage = false;
  std::string pakage;

  void Start() override;
};

// Opens the page of the publisher's games. Its icon is one of theirs, another each time it is shown.
class InhouseWindowOpenBtn : public Component {
 public:
  static void Describe(Type<InhouseWindowOpenBtn>& type);

  Ref<Image> icon;
  std::vector<AssetRef<Sprite>> iconSprites;
  Ref<Button> openBtn;
  std::string inhousePage = "Inhouse";

  void OnEnable() override;
  void Start() override;
};

// Opens this game's page in the store, to rate it. The button is its object's.
class OpenAppButton : public Component {
 public:
  static void Describe(Type<OpenAppButton>& type);

  Ref<Ondrix::ContentAnimator> animator;
  Ref<Ondrix::ContentSound> sound;
  Ref<Button> btn;

  void Start() override;
};

// Opens the publisher's page in the store, whatever the pages do. The button is its object's.
class OpenCompanyBtn : public Component {
 public:
  static void Describe(Type<OpenCompanyBtn>& type);

  Ref<Ondrix::ContentAnimator> animator;
  Ref<Ondrix::ContentSound> sound;

  void Start() override;
};
