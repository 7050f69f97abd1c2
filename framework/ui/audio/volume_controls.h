#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "platform/content/asset.h"

namespace platform {
class Image;
class Slider;
class Sprite;
}  // namespace platform

// Shows a stored number on the object's slider.
class SliderValueFromMemory : public Component {
 public:
  static void Describe(Type<SliderValueFromMemory>& type);

  // Of the preferences.
  std::string key;

  void Awake() override;
  void OnEnable() override;

 private:
  Ref<Slider> slider_;
};

// A button that switches the music, or the effects, on and off.
class SetSoundBtn : public Component {
 public:
  static void Describe(Type<SetSoundBtn>& type);

  Ref<Image> btnImage;
  AssetRef<Sprite> onSprite;
  AssetRef<Sprite> offSprite;
  bool isMusic = false;

  bool isOn() const;
  void set_isOn(bool isOn);

  void Start() override;

 private:
  void OnBtnClicked();
  void Show(bool isOn);
};
