#pragma once

#include "framework/vocabulary.h"
#include "platform/content/asset.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace platform {
class Sprite;
}

namespace Ondrix::UI {

// What the framework's drawing graphics share: a sprite, and one that overrides it for the texture. The texture is
// the sprite's own, so that texture coordinates from 0 to 1 cover the sprite whether or not it shares an atlas.
class SpriteGraphic : public Graphic {
 public:
  static void Describe(Type<SpriteGraphic>& type);

  const AssetRef<Sprite>& sprite() const { return m_Sprite; }
  // Marks the mesh and the layout.
  void set_sprite(AssetRef<Sprite> sprite);
  // `m_OverrideSprite` when it is set, else `m_Sprite`.
  const AssetRef<Sprite>& overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
  void set_overrideSprite(AssetRef<Sprite> sprite);

  // That of `overrideSprite`; plain white without one.
  Texture* texture() const override;

  AssetRef<Sprite> m_OverrideSprite;
  AssetRef<Sprite> m_Sprite;

 private:
  mutable AssetRef<Sprite> texturedSprite_;
  mutable AssetRef<Texture> texture_;
};

// The answers of a graphic that asks its layout for no room: nothing at least, `preferred` at best, and no share of
// what is left.
LayoutSize NoRoomAsked(float preferred = 0);

}  // namespace Ondrix::UI
