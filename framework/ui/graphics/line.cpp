/*
 * Builds a mesh from the line's points and hands it to the object's mesh filter. `Update` rebuilds
 * once for all that set `changed` since the last frame, while the refresh methods build at once.
 * Every build fills the same mesh object.
 */
#include "framework/ui/graphics/line.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"

namespace Ondrix {

void Line::Describe(Type<Line>& type) {
  type.Base<BaseBehaviour>()
      .Field("type", &LineShape::type)
      .Field("smooth", &Line::smooth)
      .Field("directionNormals", &Line::directionNormals)
      .Field("smoothPower", &Line::smoothPower)
      .Field("points", &Line::points)
      .Field("Thickness", &Line::Thickness)
      .Field("tileY", &Line::tileY)
      .Field("loop", &Line::loop, &Line::set_loop)
      .State("thickness", &Line::thickness, &Line::set_thickness)
      .State("changed", &Line::changed)
      .Action("Refresh", &Line::Refresh)
      .Action("Clear", &Line::Clear)
      .Action("Test", &Line::Test);
}

const AssetRef<Mesh>& Line::mesh() {
  if (!_mesh) {
    _mesh = std::make_shared<Mesh>();
    _mesh->name = "Line_" + std::to_string(object().id().slot);
  }
  return _mesh;
}

void Line::Refresh() {
  // When `Build` returns false, the filter is left alone.
  if (Build(*mesh(), style())) Hand();
}

void Line::RefreshThread() {
  BuildThread(*mesh(), style());
  Hand();
}

void Line::RefreshBrick() {
  BuildBrick(*mesh(), style());
  Hand();
}

void Line::Hand() { meshFilter()->mesh = mesh(); }

void Line::Test() {
  // Leaves before `Clear`, so outside the editor the line keeps its own points.
  if (!application::isEditor()) return;
  Clear();
  for (const Vector2& point : {Vector2(0, 0), {0, 1}, {1, 1}, {1, -1}, {0, -1}}) AddPoint(point);
  set_thickness(Thickness);
  Refresh();
}

// Loading writes the `Thickness` field directly, so its value has to go through the setter once.
void Line::Awake() { set_thickness(Thickness); }

void Line::Update() {
  if (!changed) return;
  Refresh();
  // Cleared last, so an exception from `Refresh` leaves the flag set.
  changed = false;
}

}  // namespace Ondrix
