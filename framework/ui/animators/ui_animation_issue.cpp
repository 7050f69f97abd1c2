/*
 * Marks the object's graphic for rebuilding in each frame in which the clip player or the panel
 * plays. Awake looks all three up once and Update only polls them, so moving the object to another
 * parent later does not change which ones count.
 */
#include "framework/ui/animators/ui_animation_issue.h"

#include "framework/ui/pages/cpanel.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphic.h"

void UIAnimationIssue::Describe(Type<UIAnimationIssue>& type) {
  type.Base<Component>()
      .Field("vertices", &UIAnimationIssue::vertices)
      .Field("layout", &UIAnimationIssue::layout)
      .Field("material", &UIAnimationIssue::material)
      .State("anim", &UIAnimationIssue::anim)
      .State("panel", &UIAnimationIssue::panel)
      .State("graphic", &UIAnimationIssue::graphic);
}

void UIAnimationIssue::Awake() {
  anim = object().GetComponentInParent<ClipPlayer>();
  panel = object().GetComponentInParent<CPanel>();
  graphic = GetComponent<Graphic>();
}

void UIAnimationIssue::Update() {
  // The panel may be absent, but the clip player and the graphic are used unchecked and must
  // exist.
  if (!anim->isPlaying() && !(panel && panel->isPlaying())) return;
  if (vertices) graphic->MarkMeshDirty();
  if (layout) graphic->MarkLayoutDirty();
}
