/*
 * Holds the sprite and its override for the graphics built on it, and supplies the texture they
 * draw with. A setter given a different sprite marks mesh and layout as dirty; `texture` notices
 * the change by itself on its next call.
 */
#include "framework/ui/graphics/sprite_graphic.h"

#include "platform/content/type.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace Ondrix::UI {

void SpriteGraphic::Describe(Type<SpriteGraphic>& type) {
  type.Base<Graphic>()
      .Field(
          "m_OverrideSprite", [](const SpriteGraphic& graphic) { return graphic.m_OverrideSprite; },
          &SpriteGraphic::set_overrideSprite)
      .Field("m_Sprite", &SpriteGraphic::sprite, &SpriteGraphic::set_sprite);
}

void SpriteGraphic::set_sprite(AssetRef<Sprite> sprite) {
  if (m_Sprite == sprite) return;
  m_Sprite = std::move(sprite);
  MarkMeshDirty();
  MarkLayoutDirty();
}

void SpriteGraphic::set_overrideSprite(AssetRef<Sprite> sprite) {
  if (m_OverrideSprite == sprite) return;
  m_OverrideSprite = std::move(sprite);
  MarkMeshDirty();
  MarkLayoutDirty();
}

Texture* SpriteGraphic::texture() const {
  const AssetRef<Sprite>& shown = overrideSprite();
  if (!shown) return nullptr;
  // A texture is made only when the shown sprite differs from the last one. `texture_` keeps it
  // alive behind the raw pointer returned.
  if (texturedSprite_ != shown) {
    texturedSprite_ = shown;
    texture_ = shown->MakeOwnTexture();
  }
  return texture_.get();
}

LayoutSize NoRoomAsked(float preferred) { return {.min = 0, .preferred = preferred, .flexible = -1}; }

}  // namespace Ondrix::UI
