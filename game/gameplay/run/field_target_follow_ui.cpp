/*
 * Places the element each late update where the UI covers its target; while `followTrans` is
 * empty, the element stays where it is.
 */
#include "game/gameplay/run/field_target_follow_ui.h"

#include "game/gameplay/run/my_game_assitant.h"
#include "platform/content/type.h"
#include "platform/scene/transform.h"

void FieldTargetFollowUI::Describe(Type<FieldTargetFollowUI>& type) {
  type.Base<Component>().Field("followTrans", &FieldTargetFollowUI::followTrans);
}

void FieldTargetFollowUI::LateUpdate() {
  if (followTrans) transform().set_position(MyGameAssitant::Instance()->FieldToUI(followTrans->position()));
}
