#pragma once

#include <string>
#include <vector>

#include "framework/ui/labels/text_targets.h"

// A label whose text, translated or not, has placeholders for game values. It follows the language and the profile.
class DinaLabel : public Component {
 public:
  // Fills the placeholder "{key}".
  struct Mask {
    static void Describe(Type<Mask>& type);

    std::string key;
    // The name of a game value, such as "Total Kill".
    std::string value;
    // The key itself names a count instead, as "item:Diamond" does.
    bool item = false;
  };

  static void Describe(Type<DinaLabel>& type);

  bool localized = false;
  std::string key;
  std::string text;
  std::vector<Mask> masks;
  // Also refreshes every `delay` seconds of unscaled time.
  bool update = false;
  float delay = 0.2f;

  static std::string GetItemWord(const std::string& key);

  std::string GetText() const;
  void UpdateLabel();
  void Set(std::string_view shown) const { targets_.Set(shown); }

  void Awake() override;
  void OnEnable() override { UpdateLabel(); }
  void Update() override;

 private:
  Ondrix::UI::TextTargets targets_;
  double lastTime_ = 0;
};
