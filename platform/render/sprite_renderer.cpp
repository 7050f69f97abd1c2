/*
 * Draws a sprite as one textured quad at z = 0 of the object's own space. `bounds` and `Draw` take
 * the same rectangle from the sprite and the same matrix, so the bounds enclose what is drawn.
 * Without a sprite there are no bounds and nothing is drawn.
 */
#include "platform/render/sprite_renderer.h"

#include <array>

#include "platform/render/draw_context.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace platform {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>().Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color);
}

std::optional<Bounds> SpriteRenderer::bounds() const {
  if (!sprite) return std::nullopt;
  const Rect rect = sprite->rect();
  return Bounds{{rect.min(), 0}, {rect.max(), 0}}.Transformed(transform().localToWorld());
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite) return;
  const Rect rect = sprite->rect();
  const Rect uv = sprite->outerUv();
  // The same fractions pick a point of the rectangle and of the uv area: (1, 0) is largest x and
  // smallest y in both.
  const auto corner = [&](float x, float y) {
    return Vertex{{rect.min() + rect.size() * Vector2(x, y), 0}, uv.min() + uv.size() * Vector2(x, y)};
  };
  DrawState state = DrawState::Of(drawnMaterial());
  state.texture = sprite->texture().get();
  context.DrawQuads(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, state,
                    transform().localToWorld(), color * drawnMaterial().tint());
}

const Material& SpriteRenderer::defaultMaterial() const { return TranslucentMaterial(); }

}  // namespace platform
