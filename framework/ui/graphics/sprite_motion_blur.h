#pragma once

#include <string_view>

#include "framework/runtime/base_behaviour.h"
#include "platform/content/asset.h"

namespace platform {
class Camera;
class Material;
class Mesh;
class Sprite;
}  // namespace platform

namespace Ondrix {

// Draws the sprite of its object in place of its renderer, as several faint copies spread along the way that its 2D
// body goes in a frame. Needs a sprite renderer and a 2D body.
class SpriteMotionBlur : public BaseBehaviour {
 public:
  static void Describe(Type<SpriteMotionBlur>& type);

  // The properties that it sets on the material.
  static constexpr std::string_view kBlurProperty = "_MB";
  static constexpr std::string_view kColorProperty = "_Color";
  static constexpr std::string_view kTextureProperty = "_MainTex";

  // From 1 to 10; fewer than 2 draw once.
  int shotsCount = 3;
  // What the mesh was built from.
  AssetRef<Sprite> sprite;
  // The renderer's; one without gets its own copy of the default.
  AssetRef<Material> material;
  const AssetRef<Mesh>& mesh() const { return _mesh; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRenderObject(const Camera& camera);
  void DrawAt(Vector2 point) const;

  AssetRef<Mesh> _mesh;
};

}  // namespace Ondrix
