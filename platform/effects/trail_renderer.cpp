/*
 * Records where an object has been and draws the path as a strip of triangles turned to the
 * camera. Each step ages the stored points, adds one at the head if the object has moved, and
 * trims the tail by age. Draw then turns each point into two vertices, using age for both taper
 * and color. The vertex and index buffers are shared by all trails and refilled in each Draw.
 */
#include "platform/effects/trail_renderer.h"

#include <algorithm>

#include "platform/animation/step_list.h"
#include "platform/effects/particle_drawing.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

StepList<TrailRenderer> liveTrails;
std::vector<Vertex> vertices;
std::vector<std::uint32_t> indices;

}  // namespace

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Base<Renderer>()
      .Field("time", &TrailRenderer::time)
      .Field("width", &TrailRenderer::width)
      .Field("taper", &TrailRenderer::taper)
      .Field("color", &TrailRenderer::color)
      .Action("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::StepAll() { liveTrails.Step(); }

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  liveTrails.Add(*this);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

bool TrailRenderer::Step() {
  // A lone point marks a resting object. Keeping it fresh lets the ribbon start from there when
  // the object moves, however long it rested.
  if (points_.size() == 1) points_[0].age = 0;
  for (Point& point : points_) point.age += time::delta();
  const Vector3 head = transform().position();
  // The distance is measured from the last stored point, so slow movement adds up until it passes
  // the threshold.
  if (points_.empty() || glm::distance(points_.back().position, head) > 1e-3f) points_.push_back({head});
  Expire();
  return true;
}

void TrailRenderer::Expire() {
  // Needs at least one point, which Step has ensured. With time 0.3 and ages 0.5, 0.35, 0.25 and
  // 0, the first point goes; the second is then moved halfway to the third and gets age 0.3.
  auto tail = points_.begin();
  while (tail + 1 != points_.end() && tail[1].age >= time) ++tail;
  points_.erase(points_.begin(), tail);
  if (points_.size() < 2 || points_[0].age <= time) return;

  // The tail slides along its segment instead of jumping from point to point.
  const float expired = InverseLerp(points_[0].age, points_[1].age, time);
  points_[0] = {Lerp(points_[0].position, points_[1].position, expired), time};
}

std::optional<Bounds> TrailRenderer::bounds() const {
  if (points_.size() < 2) return std::nullopt;
  Bounds all{points_[0].position, points_[0].position};
  for (const Point& point : points_) all.Include(point.position);
  // Twice the half width that Draw uses, so it covers taper values up to 2.
  const float margin = width * std::abs(transform().worldScale().y);
  return Bounds{all.min - margin, all.max + margin};
}

const Material& TrailRenderer::defaultMaterial() const { return TranslucentMaterial(); }

void TrailRenderer::Draw(DrawContext& context) {
  if (points_.size() < 2) return;
  const Camera& camera = context.camera();
  const float halfWidth = width * transform().worldScale().y / 2;
  const auto last = static_cast<std::uint32_t>(points_.size() - 1);

  vertices.clear();
  indices.clear();
  for (std::uint32_t index = 0; index <= last; ++index) {
    const Vector3 position = points_[index].position;
    // The direction runs between both neighbours, which smooths the bends. At the ends the point
    // itself stands in for the missing one; the max keeps the unsigned index from wrapping below
    // 0.
    const Vector3 along = points_[std::min(index + 1, last)].position - points_[std::max(index, 1u) - 1].position;
    const Vector3 view = camera.orthographic ? camera.transform().forward() : position - camera.transform().position();
    const float place = InverseLerp(0, points_[0].age, points_[index].age);
    const Vector3 side = Normalized(glm::cross(along, view)) * (halfWidth * taper.Evaluate(place));
    const Color32 tint = ToColor32(color.Evaluate(place));
    vertices.push_back({position - side, {place, 0}, tint});
    vertices.push_back({position + side, {place, 1}, tint});
    if (index == last) break;
    // Two triangles join this point's vertex pair to the next: index 1 gives 2, 3, 4 and 4, 3, 5.
    for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(2 * index + corner);
  }
  context.DrawTriangles(vertices, indices, DrawState::Of(drawnMaterial()), {}, drawnMaterial().tint());
}

}  // namespace platform
