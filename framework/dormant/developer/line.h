#pragma once

#include "framework/ui/graphics/line_shape.h"

namespace platform {
class MeshRenderer;
}

using Triangle = Ondrix::Triangle;

// The sample scripts' own line: the framework's `Ondrix::Line` without normals and tiling, whose triangles turn the
// other way, so that a one-sided material shows it from +Z.
class Line : public Component, public Ondrix::LineShape {
 public:
  static void Describe(Type<Line>& type);

  // Looked up on first use.
  Ref<MeshRenderer> filter;

  // Made on first use, as "Line_" and the object's number.
  const AssetRef<Mesh>& mesh();

  // Builds the mesh now. Fails without a mesh filter.
  void Refresh();

  void Awake() override;
  void Update() override;

 private:
  AssetRef<Mesh> mesh_;
};
