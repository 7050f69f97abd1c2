#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace platform {

class Material;

// A surface gets the ambient light, from `groundLight` facing down to `skyLight` facing up, plus the sun.
struct Lighting {
  // The way the light travels.
  Vector3 sunDirection{-0.28f, -0.76f, 0.58f};
  Color sunColor{0.36f, 0.33f, 0.25f, 1};
  Color skyLight{0.79f, 0.80f, 0.86f, 1};
  Color groundLight{0.63f, 0.62f, 0.72f, 1};

  // What the colour of a surface is multiplied by.
  Color At(Vector3 normal) const;
};

struct RenderSettings : Lighting {
  static void Describe(Type<RenderSettings>& type);
  static RenderSettings& current();

  AssetRef<Material> sky;
  // Linear, over the distance in front of the camera.
  bool fog = false;
  Color fogColor{0.8f, 0.9f, 1, 1};
  float fogStart = 50;
  float fogEnd = 300;
};

// Makes its settings the current ones when it is enabled or changed.
class Environment final : public Component, public RenderSettings {
 public:
  static void Describe(Type<Environment>& type);

  void OnEnable() override;
  void OnFieldChanged() override;
};

}  // namespace platform
