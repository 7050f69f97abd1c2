#pragma once

#include <vector>

#include "game/gameplay/player/character_manager.h"

namespace platform {
class Image;
}

// Shows the icon of what the player wears in one slot, or of the current dance.
class CurPartIcon : public Component {
 public:
  static void Describe(Type<CurPartIcon>& type);

  bool isAnimationPart = false;
  CharacterPartType type = CharacterPartType::Body;
  std::vector<Ref<Image>> targetImages;

  void OnChangePart(const CharacterSet& set);
  void OnChangeDanceIndex(int index);

  void Awake() override;
  void Start() override;

 private:
  void Show(const AssetRef<Sprite>& icon);
};
