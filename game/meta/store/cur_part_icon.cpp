/*
 * Keeps a set of images showing either the worn part of one slot or the current dance, as
 * isAnimationPart decides. Awake subscribes to both kinds of change, and Start runs both handlers
 * once with the present state; the handler for the other mode does nothing.
 */
#include "game/meta/store/cur_part_icon.h"

#include "platform/content/type.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

void CurPartIcon::Describe(Type<CurPartIcon>& type) {
  type.Base<Component>()
      .Field("isAnimationPart", &CurPartIcon::isAnimationPart)
      .Field("type", &CurPartIcon::type)
      .Field("targetImages", &CurPartIcon::targetImages);
}

void CurPartIcon::OnChangePart(const CharacterSet& set) {
  const auto worn = set.find(type);
  // A slot that is missing from the set leaves the images as they were.
  if (isAnimationPart || worn == set.end()) return;
  if (const auto part = CharacterManager::Instance()->GetCharacterInfo(type, worn->second)) Show(part->icon);
}

void CurPartIcon::OnChangeDanceIndex(int /*index*/) {
  if (isAnimationPart) Show(CharacterManager::Instance()->GetCurDanceSprite());
}

void CurPartIcon::Awake() {
  CharacterManager::Instance()->onChangeCurCharacter.Add(this, &CurPartIcon::OnChangePart);
  CharacterManager::OnChangeDanceIndex.Add(this, &CurPartIcon::OnChangeDanceIndex);
}

void CurPartIcon::Start() {
  OnChangeDanceIndex(CharacterManager::Instance()->curDanceAniIndex);
  OnChangePart(CharacterManager::CharacterSetInfoData);
}

void CurPartIcon::Show(const AssetRef<Sprite>& icon) {
  for (const Ref<Image>& image : targetImages) image->set_sprite(icon);
}
