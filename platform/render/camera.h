#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

class Texture;

enum class ClearMode { Sky, Color, Depth };

// Looks along its object's +Z, whatever the object's scale. Only a perspective camera sees fog.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The enabled ones, in the order they were enabled.
  static const std::vector<Ref<Camera>>& all();
  // The first enabled one whose object has the tag "MainCamera".
  static Ref<Camera> main();

  // Of the target texture, or else of the screen.
  Vector2 pixelSize() const;
  float aspect() const;
  Matrix4 viewMatrix() const;
  Matrix4 projectionMatrix() const;

  // Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance
  // in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen) const;

  // Draws into `targetTexture` now, even when disabled or while drawing is off.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = false;
  // From the bottom of the view to its top.
  float fieldOfView = 60;
  // Half the view's height.
  float orthographicSize = 5;
  // On a screen narrower than 9:16 the view grows taller instead of losing its sides.
  bool holdWidth = false;
  // On a screen wider than 9:16 the view loses height, by up to this factor, so that what it shows keeps its size
  // against the screen's short side as far as it may: a wide window then frames like a tall one, not a thin column.
  float wideZoom = 1;
  float nearClip = 0.3f;
  float farClip = 1000;
  // Cameras draw from the lowest up; those with a target texture come first.
  float depth = 0;
  LayerMask cullingMask = LayerMask::All();
  ClearMode clearMode = ClearMode::Sky;
  // Also stands in for a missing sky.
  Color backgroundColor{0.45f, 0.72f, 0.95f, 1};
  // Of the format `Target`.
  AssetRef<Texture> targetTexture;

 private:
  // Half the view's size: at distance 1 in perspective.
  Vector2 HalfExtent() const;
};

}  // namespace platform
