#pragma once

#include "framework/runtime/base_behaviour.h"
#include "framework/ui/graphics/line_shape.h"

namespace Ondrix {

// Gives the mesh filter of its object a flat mesh through its points, rebuilt in the frame after a change.
class Line : public BaseBehaviour, public LineShape {
 public:
  static void Describe(Type<Line>& type);

  bool directionNormals = false;
  // How often the texture repeats along the whole thread.
  float tileY = 1;

  // Made on first use, as "Line_" and the object's number.
  const AssetRef<Mesh>& mesh();

  // Builds the mesh now. Fails without a mesh filter.
  void Refresh();
  void RefreshThread();
  void RefreshBrick();
  // An editor aid: under the editor flag it draws a sample of five points.
  void Test();

  void Awake() override;
  void Update() override;

 private:
  Style style() const { return {.facesFront = true, .tileY = tileY, .directionNormals = directionNormals}; }
  void Hand();

  AssetRef<Mesh> _mesh;
};

}  // namespace Ondrix
