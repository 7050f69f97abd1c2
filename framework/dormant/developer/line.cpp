#include "framework/dormant/developer/line.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

void Line::Describe(Type<Line>& type) {
  type.Base<Component>()
      .Field("type", &LineShape::type)
      .Field("smooth", &Line::smooth)
      .Field("smoothPower", &Line::smoothPower)
      .Field("points", &Line::points)
      .Field("Thickness", &Line::Thickness)
      .Field("loop", &Line::loop, &Line::set_loop)
      .State("thickness", &Line::thickness, &Line::set_thickness)
      .State("changed", &Line::changed)
      .Action("Refresh", &Line::Refresh)
      .Action("Clear", &Line::Clear);
}

const AssetRef<Mesh>& Line::mesh() {
  if (!mesh_) {
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "Line_" + std::to_string(object().id().slot);
  }
  return mesh_;
}

void Line::Refresh() {
  if (!Build(*mesh(), {.facesFront = false})) return;
  if (!filter) filter = GetComponent<MeshRenderer>();
  filter->mesh = mesh();
}

void Line::Awake() { set_thickness(Thickness); }

void Line::Update() {
  if (!changed) return;
  Refresh();
  changed = false;
}
