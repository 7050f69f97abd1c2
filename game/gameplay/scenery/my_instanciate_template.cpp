/*
 * Keeps one copy of a template under a parent: enabling makes it, and disabling either destroys it
 * or leaves it for the next enabling to find.
 */
#include "game/gameplay/scenery/my_instanciate_template.h"

#include "framework/core/my_utils/my_utils.h"
#include "platform/scene/scene_object.h"

void MyInstanciateTemplate::Describe(Type<MyInstanciateTemplate>& type) {
  type.Base<Component>()
      .Field("template", &MyInstanciateTemplate::template_)
      .Field("parent", &MyInstanciateTemplate::parent_)
      .Field("destroyOnDisable", &MyInstanciateTemplate::destroyOnDisable_)
      .Field("isFillEntireScreen", &MyInstanciateTemplate::isFillEntireScreen_)
      .State("instanciatedGo", &MyInstanciateTemplate::instanciatedGo_);
}

void MyInstanciateTemplate::OnLoaded() {
  if (!template_) throw ContentError("MyInstanciateTemplate needs a template");
}

void MyInstanciateTemplate::OnEnable() {
  if (instanciatedGo_) return;
  instanciatedGo_ = Instantiate(template_, parent_ ? parent_ : Ref<Transform>(transform()));
  // Clears the local pose before the optional stretch to the screen, which would otherwise risk
  // being overwritten.
  instanciatedGo_->transform().ResetLocal();
  if (isFillEntireScreen_) MyUtils::RectTransformUtils::RectTransFillEntireScreen(instanciatedGo_);
}

void MyInstanciateTemplate::OnDisable() {
  // The exchange empties the reference as well, so that the next `OnEnable` makes a new copy.
  if (destroyOnDisable_) Destroy(std::exchange(instanciatedGo_, {}));
}
