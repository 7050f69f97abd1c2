#pragma once

#include "framework/runtime/base_behaviour.h"
#include "platform/content/asset.h"

namespace platform {
class Material;
}

namespace Ondrix {

// Gives its object's renderer a cheaper material, once, when the frame rate stays very low.
class DowngradeShader final : public BaseBehaviour {
 public:
  static void Describe(Type<DowngradeShader>& type);

  AssetRef<Material> material;
  // Content may carry it, but the limit is always 10.
  int targetFPS = 10;

  void Downgrade();

  void Update() override;

 private:
  // Slow frames in a row.
  int counter_ = 0;
};

}  // namespace Ondrix
