#pragma once

#include "framework/vocabulary.h"
#include "platform/base/color.h"
#include "platform/content/asset.h"

namespace platform {
class Material;
}

// Gives the material of its object's renderer its hue, saturation and value as it wakes, and then leaves the object.
// The material's shader is `Hsv`.
class HSVSprite : public Component {
 public:
  static void Describe(Type<HSVSprite>& type);

  float hue = 0;
  float saturation = 1;
  float value = 1;

  void Awake() override;
};

// Swings the colours of a `Gradient` material of its object's renderer back and forth, 0.02 of the way a frame: the
// front from `startColor` toward `endColor` at the bottom and the other way at the top, and the sides likewise.
class AnimatedGradient : public Component {
 public:
  static void Describe(Type<AnimatedGradient>& type);

  AssetRef<Material> m;
  // From 0 to 1.
  float colorPosition = 0;
  bool forward = true;
  Color startColor{0, 1, 0, 1};
  Color endColor{1, 0, 0, 1};
  Color startColor2{0, 0, 1, 1};
  Color endColor2{0, 1, 1, 1};

  void Start() override;
  void Update() override;
};
