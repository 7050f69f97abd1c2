#pragma once

#include <vector>

#include "framework/runtime/base_behaviour.h"

class Line;

namespace Quillomat {

// Lays the way that its object has come, in points `vertexDistance` apart and at most `maxDistance` long, into the
// `Line` on its object, from the object itself backwards.
class Trail : public Ondrix::BaseBehaviour {
 public:
  static void Describe(Type<Trail>& type);

  // In the world's XY plane, the oldest first.
  std::vector<Vector2> points;
  // Never less than 0.1.
  float vertexDistance = 0.1f;
  float maxDistance = 3;
  // Looked up on first use.
  Ref<::Line> line;
  Vector3 lastPosition{0};

  void Awake() override;
  void Update() override;

 private:
  void Extend(Vector2 head);
  void Shorten(Vector2 head, float length);
};

}  // namespace Quillomat
