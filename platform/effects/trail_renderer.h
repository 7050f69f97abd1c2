#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/render/renderer.h"

namespace platform {

// A ribbon, facing the camera, along the way that its object has come. Disabling it clears it.
class TrailRenderer final : public Renderer {
 public:
  static void Describe(Type<TrailRenderer>& type);
  // For the engine's loop.
  static void StepAll();

  // The ribbon begins again wherever the object stands at the end of the frame.
  void Clear() { points_.clear(); }

  std::optional<Bounds> bounds() const override;
  void Draw(DrawContext& context) override;

  void OnEnable() override;
  void OnDisable() override;

  // For how many seconds a place stays on the ribbon.
  float time = 0.3f;
  // Scales with the object.
  float width = 1;
  // These two run from the head at 0 to the tail at 1.
  Curve taper{{{0, 1}, {1, 0}}};
  Gradient color;

 private:
  template <class T>
  friend class StepList;

  struct Point {
    Vector3 position;
    float age = 0;
  };

  const Material& defaultMaterial() const override;
  bool Step();
  void Expire();

  std::vector<Point> points_;  // from the tail to the head; a lone one is where the object rests
};

}  // namespace platform
