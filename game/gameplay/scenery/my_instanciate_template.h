#pragma once

#include "framework/vocabulary.h"
#include "platform/content/template.h"

// Makes a copy of a template when it is enabled, unless it still has one.
class MyInstanciateTemplate : public Component {
 public:
  static void Describe(Type<MyInstanciateTemplate>& type);

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Template template_;
  // By default the component's own transform.
  Ref<Transform> parent_;
  bool destroyOnDisable_ = false;
  bool isFillEntireScreen_ = false;
  Ref<SceneObject> instanciatedGo_;
};
