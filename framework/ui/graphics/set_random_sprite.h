#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/content/asset.h"

namespace platform {
class Sprite;
}

// Gives a sprite renderer or a UI image of its object one of its sprites at random, when `Set` is called.
class SetRandomSprite : public Component {
 public:
  enum class Target { Sprite, Image };

  static void Describe(Type<SetRandomSprite>& type);

  Target target = Target::Sprite;
  std::vector<AssetRef<Sprite>> sprites;

  // The target's; using either without a target fails.
  AssetRef<Sprite> sprite() const;
  void set_sprite(AssetRef<Sprite> sprite);
  // Found once, and again after it is gone.
  Ref<Component> component() const;

  // An empty list changes nothing.
  void Set();

 private:
  mutable Ref<Component> _component;
};
