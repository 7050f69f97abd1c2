/*
 * Swaps the sprite shown by a component of the same object for a random one from a list. `Set`
 * picks the sprite and passes it to `set_sprite`, which reaches the sprite renderer or the image
 * through the lookup in `component`.
 */
#include "framework/ui/graphics/set_random_sprite.h"

#include "framework/core/values/krandom_extensions.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

void SetRandomSprite::Describe(Type<SetRandomSprite>& type) {
  type.Base<Component>()
      .Field("target", &SetRandomSprite::target)
      .Field("sprites", &SetRandomSprite::sprites)
      .State("sprite", &SetRandomSprite::sprite)
      .Action("Set", &SetRandomSprite::Set);
}

Ref<Component> SetRandomSprite::component() const {
  // A component already found is returned without a look at `target`, so `target` has to be
  // settled before the first use.
  if (_component) return _component;
  switch (target) {
    case Target::Sprite: _component = GetComponent<SpriteRenderer>(); break;
    case Target::Image: _component = GetComponent<Image>(); break;
  }
  return _component;
}

AssetRef<Sprite> SetRandomSprite::sprite() const {
  if (target == Target::Image) return component().As<Image>()->sprite();
  return component().As<SpriteRenderer>()->sprite;
}

void SetRandomSprite::set_sprite(AssetRef<Sprite> sprite) {
  // The image takes its sprite through a setter, the renderer as a plain field.
  if (target == Target::Image) return component().As<Image>()->set_sprite(std::move(sprite));
  component().As<SpriteRenderer>()->sprite = std::move(sprite);
}

void SetRandomSprite::Set() {
  if (sprites.empty()) return;
  set_sprite(Ondrix::Utilities::KRandomExtensions::GetRandom(sprites));
}
