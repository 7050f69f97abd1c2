#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/render/draw_context.h"
#include "platform/ui/draw_order.h"

namespace platform {

class Canvas;
class CanvasGroup;
class Graphic;
class RectClip;
class SceneObject;
class UiRect;

// What stands under a canvas, as a flat list from back to front. It is collected again when the hierarchy changes.
class CanvasContents {
 public:
  void Draw(const Canvas& canvas, const Matrix4& screenToWorld, DrawContext& context);
  Ref<SceneObject> HitTest(const Canvas& canvas, Vector2 point);

 private:
  // What the `drawScale` of rectangles comes to, on the screen.
  struct Stretch {
    Vector2 scale{1};
    Vector2 offset;

    bool operator==(const Stretch&) const = default;
  };

  // What an object hands down to those under it. A scope comes after its parent; the first is the canvas's own.
  struct Scope {
    std::size_t parent = 0;
    Ref<UiRect> rect;
    Ref<CanvasGroup> group;
    Ref<RectClip> clip;

    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> scissor;
    Stretch stretch;
  };

  // A graphic, or a run of figures that hide one another by depth.
  struct Item {
    std::size_t scope = 0;
    Ref<Graphic> graphic;
    std::size_t firstFigure = 0;
    std::size_t figureCount = 0;

    // What the graphic's pose was worked out from.
    std::optional<std::tuple<std::uint32_t, std::uint32_t, Stretch>> source;
    Matrix4 toWorld;
    Rect bounds;
  };

  void Refresh(const Canvas& canvas);
  void Collect(const Canvas& canvas, const SceneObject& object, std::size_t scope);
  void AddFigure(Ref<Renderer> figure, std::size_t scope);
  void ResolveScopes(const Canvas& canvas);

  std::span<const Ref<Renderer>> FiguresOf(const Item& item) const;
  std::optional<DrawOrder::Footprint> FootprintOf(Item& item, const Canvas& canvas, const Rect& screen);
  void DrawItem(const Item& item, DrawContext& context) const;

  std::optional<std::uint32_t> treeVersion_;
  std::vector<Scope> scopes_;
  std::vector<Item> items_;
  std::vector<Ref<Renderer>> figures_;

  Matrix4 screenToWorld_;
  std::vector<DrawOrder::Footprint> footprints_;
  DrawOrder order_;
};

}  // namespace platform
