/*
 * Builds an image's mesh as one quad or as nine for a sprite with borders, then cuts away what the
 * fill leaves out. Cutting works on finished triangles and moves the texture coordinates with the
 * corners, so the picture is cropped and not squeezed. The setters mark the mesh only when a value
 * really changes.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/content/type.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

// Keeps what lies on the side of the line through `point` that `normal` faces.
struct Cut {
  // Positive on the side that is kept. It is in lengths of `normal`, which is enough for signs and
  // ratios.
  float DistanceTo(const Vertex& vertex) const { return glm::dot(Vector2(vertex.position) - point, normal); }

  Vector2 point;
  Vector2 normal;
};

// Convex. A triangle has at most this many corners after two cuts.
struct Polygon {
  void Add(const Vertex& vertex) { corners.at(count++) = vertex; }

  std::array<Vertex, 6> corners;
  int count = 0;
};

// Walks the edges in order, so the result stays convex with the same winding. One cut adds at most
// one corner: a triangle becomes at most a quad, then a pentagon.
Polygon Clipped(const Polygon& polygon, const Cut& cut) {
  Polygon kept;
  for (int index = 0; index < polygon.count; ++index) {
    const Vertex &from = polygon.corners[index], &to = polygon.corners[(index + 1) % polygon.count];
    const float fromDistance = cut.DistanceTo(from), toDistance = cut.DistanceTo(to);
    // A corner right on the line is kept here, and its product of 0 below adds no second corner in
    // the same place.
    if (fromDistance >= 0) kept.Add(from);
    if (fromDistance * toDistance < 0) {
      // The signs differ, so the divisor is never 0. Distances of 3 and -1 give 0.75, three
      // quarters of the way to `to`.
      const float t = fromDistance / (fromDistance - toDistance);
      // The colour is taken over unblended, which is enough for a mesh of one colour.
      kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
    }
  }
  return kept;
}

void AddClipped(VertexBuilder& builder, std::span<const Vertex> triangles, std::initializer_list<Cut> cuts) {
  for (std::size_t index = 0; index < triangles.size(); index += 3) {
    Polygon polygon{{triangles[index], triangles[index + 1], triangles[index + 2]}, 3};
    for (const Cut& cut : cuts) polygon = Clipped(polygon, cut);
    // Fewer than three corners means that the triangle was cut away or only touched the line.
    if (polygon.count < 3) continue;
    const int first = builder.vertexCount();
    builder.vertices.insert(builder.vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // A fan around the first corner: five corners give three triangles.
    for (int corner = first + 2; corner < first + polygon.count; ++corner)
      builder.AddTriangle(first, corner - 1, corner);
  }
}

// `turn` is 1 for clockwise and -1 against it. Each half is convex, so two cuts make its wedge.
void AddSweep(VertexBuilder& builder, std::span<const Vertex> triangles, Vector2 centre, float turn, float amount) {
  // The way the sweep's edge is moving at that amount, having started at the top. Its negative
  // faces what has been swept: clockwise at 0.25 it is (0, 1), which with the right half leaves
  // the upper right quarter.
  const auto ahead = [turn](float at) { return Vector2(turn * std::cos(2 * kPi * at), -std::sin(2 * kPi * at)); };
  AddClipped(builder, triangles, {{centre, {turn, 0}}, {centre, -ahead(std::min(amount, 0.5f))}});
  // The first half is whole by now, as its two cuts coincide at 0.5. At 0.75 clockwise this adds
  // the lower left quarter.
  if (amount > 0.5f) AddClipped(builder, triangles, {{centre, {-turn, 0}}, {centre, -ahead(amount)}});
}

void KeepFilledPart(VertexBuilder& builder, const Rect& area, ImageFill fill, float amount) {
  // One buffer for all calls, so they must not overlap. The triangles are read out before the
  // builder is cleared, because the cut ones go back into it.
  static std::vector<Vertex> triangles;
  builder.ReadTriangles(triangles);
  builder.Clear();
  // For a width of 200 from 0 and an amount of 0.25, Left keeps x up to 50 and Right keeps x from
  // 150.
  const Vector2 fromMin = area.min() + area.size() * amount, fromMax = area.max() - area.size() * amount;
  switch (fill) {
    case ImageFill::Left: return AddClipped(builder, triangles, {{fromMin, {-1, 0}}});
    case ImageFill::Bottom: return AddClipped(builder, triangles, {{fromMin, {0, -1}}});
    case ImageFill::Right: return AddClipped(builder, triangles, {{fromMax, {1, 0}}});
    case ImageFill::Top: return AddClipped(builder, triangles, {{fromMax, {0, 1}}});
    // Only the two sweeps get here: `PopulateMesh` gives None an amount of 1, which is never cut.
    default: return AddSweep(builder, triangles, area.center(), fill == ImageFill::Clockwise ? 1 : -1, amount);
  }
}

void AddSliced(VertexBuilder& builder, const Rect& area, Color32 color, const Sprite& sprite, float borderScale) {
  const Vector2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  // Borders that do not fit shrink on both axes, so that round corners stay round.
  const Vector2 room = area.size() / glm::max(low + high, Vector2(1e-6f));
  // Borders of 20 and 20 across a width of 30 leave room for 0.75, so each becomes 15 and the
  // middle column vanishes. An axis without borders sets no limit, thanks to the tiny divisor
  // above.
  const float scale = std::min({borderScale, room.x, room.y});

  const Rect outer = sprite.outerUv(), inner = sprite.innerUv();
  const std::array lines{area.min(), area.min() + low * scale, area.max() - high * scale, area.max()};
  // In step with `lines`: the same index means the same border line on the image and in the
  // texture.
  const std::array uvs{outer.min(), inner.min(), inner.max(), outer.max()};
  // Room for all nine at once: a cell that appears as the image grows must not make its mesh grow mid-run.
  builder.vertices.reserve(builder.vertices.size() + 9 * 4);
  builder.indices.reserve(builder.indices.size() + 9 * 6);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      const auto cell = [x, y](const std::array<Vector2, 4>& at) {
        return Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
      };
      if (!cell(lines).empty()) builder.AddQuad(cell(lines), color, cell(uvs));
    }
  }
}

Rect Fitted(const Rect& area, Vector2 shape) {
  // The tighter axis decides: a 200 by 100 shape in a 100 by 100 area becomes 100 by 50, centred.
  // Neither side of the shape may be 0.
  const Vector2 half = shape * std::min(area.width / shape.x, area.height / shape.y) / 2.0f;
  return Rect::FromCorners(area.center() - half, area.center() + half);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite, &Image::set_sprite)
      .Field("fill", &Image::fill, &Image::set_fill)
      .Field("fillAmount", &Image::fillAmount, &Image::set_fillAmount)
      .Field("preserveAspect", &Image::preserveAspect, &Image::set_preserveAspect)
      .Field("borderScale", &Image::borderScale_);
}

void Image::set_sprite(AssetRef<Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  MarkMeshDirty();
  // The sprite's size feeds `Measure`, so the layout has to hear of it; the other setters change
  // only the mesh.
  MarkLayoutDirty();
}

void Image::set_fill(ImageFill fill) {
  if (std::exchange(fill_, fill) != fill) MarkMeshDirty();
}

void Image::set_fillAmount(float amount) {
  // Compares clamped values, so setting 1.5 on a full image rebuilds nothing.
  if (std::exchange(fillAmount_, Clamp01(amount)) != Clamp01(amount)) MarkMeshDirty();
}

void Image::set_preserveAspect(bool preserveAspect) {
  if (std::exchange(preserveAspect_, preserveAspect) != preserveAspect) MarkMeshDirty();
}

Texture* Image::texture() const { return sprite_ ? sprite_->texture().get() : nullptr; }

// A sliced sprite fits any size, so it asks for none.
LayoutSize Image::Measure(int axis) {
  return sprite_ && !sprite_->hasBorder() ? LayoutSize{.preferred = sprite_->size()[axis]} : LayoutSize();
}

void Image::PopulateMesh(VertexBuilder& builder) {
  Rect area = uiRect().rect();
  const float amount = fill_ == ImageFill::None ? 1 : fillAmount_;
  // Leaves the builder empty, so nothing is drawn.
  if (area.empty() || amount == 0) return;
  // Fitted before the fill is cut, so that the amount runs along the visible picture and not the
  // whole rectangle.
  if (sprite_ && preserveAspect_) area = Fitted(area, sprite_->size());

  if (sprite_ && sprite_->hasBorder()) {
    AddSliced(builder, area, ToColor32(color()), *sprite_, borderScale_);
  } else {
    builder.AddQuad(area, ToColor32(color()), sprite_ ? sprite_->outerUv() : Rect());
  }
  if (amount < 1) KeepFilledPart(builder, area, fill_, amount);
}

}  // namespace platform
