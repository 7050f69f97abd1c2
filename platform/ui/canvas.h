#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class Camera;
class CanvasContents;

// The root of a UI. It covers its camera's view, scaled so that `kReferenceSize` just fits; a window at least
// `kWideAspect` times as wide as tall is wide instead, and fits `kWideReferenceSize`, so that its texts are not
// shrunk to fit a portrait's height (`WideRect` lays a page out for that). It draws the graphics and the 3D figures
// under it in hierarchy order. Its transform and rectangle are its own to set.
class Canvas final : public Renderer {
 public:
  static void Describe(Type<Canvas>& type);

  static inline const Vector2 kReferenceSize{540, 960};
  static inline const Vector2 kWideReferenceSize{1080, 720};
  static constexpr float kWideAspect = 1.2f;
  // A sprite of this many `pixelsPerUnit` is drawn at one canvas unit to a pixel.
  static constexpr float kReferencePixelsPerUnit = 100;

  // The enabled ones, in the order they were enabled.
  static const std::vector<Ref<Canvas>>& All();

  Canvas();
  ~Canvas() override;

  // Without one the canvas is an overlay, drawn after every camera.
  Ref<Camera> camera() const { return camera_; }
  void set_camera(Ref<Camera> camera);

  // Screen pixels to a canvas unit.
  float scale() const { return scale_; }
  bool isWide() const { return isWide_; }
  // Drops the distance from the canvas.
  const Matrix4& worldToScreen() const { return worldToScreen_; }
  // Whether it and its camera are enabled, and draw to the screen.
  bool isOnScreen() const;
  bool IsInFrontOf(const Canvas& other) const;
  // The object of its frontmost graphic that takes pointers at that screen point.
  Ref<SceneObject> HitTest(Vector2 point);

  // Follows the camera and the window. The engine does so once a frame.
  void Fit();

  bool isTransparent() const override { return true; }
  bool isHost() const override { return true; }
  bool IsSeenBy(const Camera& camera) const override;
  void Draw(DrawContext& context) override;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Camera> camera_;
  // `camera_`, or the camera of the overlays.
  Ref<Camera> viewer_;
  float scale_ = 1;
  bool isWide_ = false;
  Matrix4 worldToScreen_;
  Matrix4 screenToWorld_;
  std::unique_ptr<CanvasContents> contents_;
};

}  // namespace platform
