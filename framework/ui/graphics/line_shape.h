#pragma once

#include <vector>

#include "framework/ui/graphics/triangle.h"
#include "framework/vocabulary.h"
#include "platform/base/math.h"
#include "platform/content/asset.h"

namespace platform {
class Mesh;
}

namespace Ondrix {

enum class LineConnectionType {
  Thread,  // one band through every point
  Chain,   // a rectangle for every segment
  Brick,   // a rectangle for every second segment
};

// What the two line components share: a list of 2D points and how a flat mesh is built through them. Their meshes
// differ in the way their triangles turn, and in what the thread's texture and normals carry.
class LineShape {
 public:
  using ConnectionType = LineConnectionType;

  struct Style {
    // Whether the triangles turn clockwise seen from -Z, as the platform's front faces do.
    bool facesFront = true;
    // How often the texture repeats along the thread.
    float tileY = 1;
    // The thread's normals carry the line's direction: see `BuildThread`.
    bool directionNormals = false;
  };

  ConnectionType type = ConnectionType::Thread;
  // From 2 on, with at least 3 points, each segment of a thread becomes this many pieces of a curve.
  int smooth = 0;
  // The length of the curve's handles, as a fraction of the segment.
  float smoothPower = 0.33f;
  std::vector<Vector2> points;
  // The width authored in the scene, which the component takes when it wakes.
  float Thickness = 0;

  // Set by every change, and cleared once a frame has rebuilt the mesh.
  bool changed = true;

  float thickness() const { return _thickness; }
  void set_thickness(float thickness);
  bool loop() const { return _loop; }
  void set_loop(bool loop);

  void Clear();
  void AddPoint(Vector2 point);
  // Only inside the list, and only for a point that moves.
  void ChangePoint(int id, Vector2 point);

  // Past the ends it goes round when looping, and otherwise continues the end segment.
  Vector2 GetPoint(int i, const std::vector<Vector2>& list) const;

 protected:
  LineShape() = default;
  ~LineShape() = default;

  // Refills the mesh by `type`. False for a type that builds nothing, which leaves the mesh as it is.
  bool Build(Mesh& mesh, const Style& style) const;
  void BuildThread(Mesh& mesh, const Style& style) const;
  void BuildBrick(Mesh& mesh, const Style& style) const;

  float _thickness = 1;
  bool _loop = false;

 private:
  std::vector<Vector2> SmoothPath() const;
  void AddTriangles(std::vector<Triangle>& triangles, int k, const Style& style) const;
};

}  // namespace Ondrix
