#pragma once

#include <array>

#include "framework/ui/graphics/sprite_graphic.h"

namespace Ondrix::UI {

// A sliced sprite frame that fills its rectangle, with a band around it that draws a little more of the sprite's
// edge. The shape comes from `m_Sprite`; `m_OverrideSprite` only changes the texture.
class UIFocus : public SpriteGraphic, public LayoutSource {
 public:
  static void Describe(Type<UIFocus>& type);

  // Corners (min x, min y), (min x, max y), (max x, max y), (max x, min y), and two triangles.
  static void AddQuad(VertexBuilder& builder, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin,
                      Vector2 uvMax);

  float m_PixelsPerUnitMultiplier = 1;
  // The band's width, in sprite units.
  float extraBorder = 1;
  // How far the band's texture reaches past the sprite's.
  float extraBorderUV = 0.01f;
  // Of the last canvas found.
  float m_CachedReferencePixelsPerUnit = 100;

  float pixelsPerUnit() const;
  float multipliedPixelsPerUnit() const { return pixelsPerUnit() * m_PixelsPerUnitMultiplier; }
  bool hasBorder() const;

  void GenerateMesh(VertexBuilder& builder);
  // `border` is left, bottom, right and top. Borders that do not fit `adjustedRect` shrink together.
  Vector4 GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const;
  LayoutSize Measure(int /*axis*/) override { return NoRoomAsked(); }

 protected:
  // The plain rectangle without a sprite.
  void PopulateMesh(VertexBuilder& builder) override;

 private:
  // Shared by every frame; the UI is built on the main thread only.
  static inline std::array<Vector2, 4> s_VertScratch;
  static inline std::array<Vector2, 4> s_UVScratch;
};

}  // namespace Ondrix::UI
