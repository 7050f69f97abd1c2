/*
 * Registers the mount points and the animation of a body for content; the menu's displays walk the
 * list of mount points when building a figure.
 */
#include "game/gameplay/player/character_body_info.h"

#include "game/gameplay/player/character_ani.h"
#include "platform/content/type.h"
#include "platform/scene/transform.h"

void CharacterBodyInfo::AddOnInfo::Describe(Type<AddOnInfo>& type) {
  type.Field("type", &AddOnInfo::type).Field("parent", &AddOnInfo::parent);
}

void CharacterBodyInfo::Describe(Type<CharacterBodyInfo>& type) {
  type.Base<Component>().Field("lAddOns", &CharacterBodyInfo::lAddOns).Field("cAni", &CharacterBodyInfo::cAni);
}
