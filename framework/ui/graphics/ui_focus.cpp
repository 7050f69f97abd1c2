/*
 * Builds a frame from a bordered sprite as a grid of nine quads, then lays eight more around it as
 * an outer band. `PopulateMesh` falls back to the plain graphic when there is no sprite. The
 * border is converted from sprite pixels to canvas units by the pixels-per-unit scale and shrunk
 * to fit before the grid is cut.
 */
#include "framework/ui/graphics/ui_focus.h"

#include <algorithm>

#include "platform/content/type.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Ondrix::UI {
namespace {

// A multiplier of 0 would make the borders endless.
constexpr float kLeastPixelsPerUnit = 0.01f;

}  // namespace

void UIFocus::Describe(Type<UIFocus>& type) {
  type.Base<SpriteGraphic>()
      .Field("m_PixelsPerUnitMultiplier", &UIFocus::m_PixelsPerUnitMultiplier)
      .Field("extraBorder", &UIFocus::extraBorder)
      .Field("extraBorderUV", &UIFocus::extraBorderUV)
      .Field("m_CachedReferencePixelsPerUnit", &UIFocus::m_CachedReferencePixelsPerUnit)
      .State("pixelsPerUnit", &UIFocus::pixelsPerUnit);
}

void UIFocus::AddQuad(VertexBuilder& builder, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin,
                      Vector2 uvMax) {
  builder.AddQuad({Vector3(posMin, 0), uvMin, color}, {{posMin.x, posMax.y, 0}, {uvMin.x, uvMax.y}, color},
                  {Vector3(posMax, 0), uvMax, color}, {{posMax.x, posMin.y, 0}, {uvMax.x, uvMin.y}, color});
}

float UIFocus::pixelsPerUnit() const {
  // Every canvas here has the same reference.
  const float reference = canvas() ? Canvas::kReferencePixelsPerUnit : m_CachedReferencePixelsPerUnit;
  // A sprite with 200 against a reference of 100 gives 2. Without a sprite, 100 stands in.
  return (m_Sprite ? m_Sprite->pixelsPerUnit : 100) / reference;
}

bool UIFocus::hasBorder() const { return m_Sprite && m_Sprite->border != Vector4(0); }

void UIFocus::PopulateMesh(VertexBuilder& builder) {
  // Remembered so that `pixelsPerUnit` still has a reference when there is no canvas.
  if (canvas()) m_CachedReferencePixelsPerUnit = Canvas::kReferencePixelsPerUnit;
  if (m_Sprite) {
    GenerateMesh(builder);
  } else {
    Graphic::PopulateMesh(builder);
  }
}

void UIFocus::GenerateMesh(VertexBuilder& builder) {
  builder.Clear();
  // The builder is already cleared, so a sprite without a border draws nothing, band included.
  if (!hasBorder()) return;
  const Rect area = uiRect().rect();
  // A larger scale makes thinner borders: 20 pixels at scale 2 become 10 units.
  const float scale = std::max(multipliedPixelsPerUnit(), kLeastPixelsPerUnit);
  const Vector4 border = GetAdjustedBorders(m_Sprite->border / scale, area);
  // In the sprite's own texture, the inside lies within the border. Sprites here have no padding.
  const Vector2 size = m_Sprite->size();
  // A share of the sprite's size, so 16 pixels of 64 give 0.25.
  const Vector4 inside = m_Sprite->border / Vector4(size, size);

  // Four cuts on each axis. Cell `x`, `y` runs from cut `x` to `x + 1` and from `y` to `y + 1`,
  // and `s_UVScratch` must match it cut for cut.
  s_VertScratch = {area.min(), area.min() + Vector2(border.x, border.y), area.max() - Vector2(border.z, border.w),
                   area.max()};
  s_UVScratch = {Vector2(0), {inside.x, inside.y}, 1.0f - Vector2(inside.z, inside.w), Vector2(1)};

  const Color32 tone = ToColor32(color());
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      AddQuad(builder, {s_VertScratch[x].x, s_VertScratch[y].y}, {s_VertScratch[x + 1].x, s_VertScratch[y + 1].y}, tone,
              {s_UVScratch[x].x, s_UVScratch[y].y}, {s_UVScratch[x + 1].x, s_UVScratch[y + 1].y});
    }
  }

  // Leaves out `m_PixelsPerUnitMultiplier`, which changes the borders but not the band.
  const float grow = pixelsPerUnit() * extraBorder;
  const Rect band = Rect::FromCorners(area.min() - grow, area.max() + grow);
  const float u = extraBorderUV;
  const Vector2 r0 = area.min(), r1 = area.max(), e0 = band.min(), e1 = band.max();
  // The four sides come first, then the four corners. Each side stretches the whole 0 to 1 range
  // along its length and steps only `u` outside it across its width.
  AddQuad(builder, {e0.x, r0.y}, {r0.x, r1.y}, tone, {-u, 0}, {0, 1});
  AddQuad(builder, {r1.x, r0.y}, {e1.x, r1.y}, tone, {1, 0}, {1 + u, 1});
  AddQuad(builder, {r0.x, e0.y}, {r1.x, r0.y}, tone, {0, -u}, {1, 0});
  AddQuad(builder, {r0.x, r1.y}, {r1.x, e1.y}, tone, {0, 1}, {1, 1 + u});
  AddQuad(builder, e0, r0, tone, {-u, -u}, {0, 0});
  AddQuad(builder, {r1.x, e0.y}, {e1.x, r0.y}, tone, {1, -u}, {1 + u, 0});
  AddQuad(builder, {e0.x, r1.y}, {r0.x, e1.y}, tone, {-u, 1}, {0, 1 + u});
  AddQuad(builder, r1, e1, tone, {1, 1}, {1 + u, 1 + u});
}

Vector4 UIFocus::GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
  const Rect& own = uiRect().rect();
  for (int axis = 0; axis < 2; ++axis) {
    // Pairs left with right, then bottom with top.
    float &low = border[axis], &high = border[axis + 2];
    if (own.size()[axis] != 0) {
      const float scale = adjustedRect.size()[axis] / own.size()[axis];
      low *= scale;
      high *= scale;
    }
    const float combined = low + high;
    // Borders of 30 and 50 in a width of 40 are halved to 15 and 25, so the inner cuts meet
    // instead of crossing.
    if (combined != 0 && combined > adjustedRect.size()[axis]) {
      const float scale = adjustedRect.size()[axis] / combined;
      low *= scale;
      high *= scale;
    }
  }
  return border;
}

}  // namespace Ondrix::UI
