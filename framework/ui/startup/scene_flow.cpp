/*
 * Moves the application between scenes: one component loads a scene after a timed wait, two turn a
 * click into a scene load or a quit request, and one has its object outlive the loads. The button
 * components look up their `Button` in `Start` and subscribe to its click. Their handlers are also
 * described as actions, under the same names.
 */
#include "framework/ui/startup/scene_flow.h"

#include "platform/content/scene_loader.h"
#include "platform/content/type.h"
#include "platform/scene/scene.h"
#include "platform/system/application.h"
#include "platform/ui/widgets/button.h"

void TitleScene::Describe(Type<TitleScene>& type) {
  type.Base<Component>().Field("delayTime", &TitleScene::delayTime).Field("loadScenName", &TitleScene::loadScenName);
}

void TitleScene::Start() { StartRoutine(WaitAndLoad()); }

Routine TitleScene::WaitAndLoad() {
  co_yield WaitForSeconds(delayTime);
  scenes::Load(loadScenName);
}

void LoadSceneBtn::Describe(Type<LoadSceneBtn>& type) {
  type.Base<Component>().Field("loadScene", &LoadSceneBtn::loadScene).Action("LoadScene", &LoadSceneBtn::LoadScene);
}

void LoadSceneBtn::Start() {
  btn_ = GetComponent<Button>();
  // With no button on the object nothing is subscribed, and `LoadScene` runs only when something
  // else calls it.
  if (btn_) btn_->onClick.Add(this, &LoadSceneBtn::LoadScene);
}

void LoadSceneBtn::LoadScene() { scenes::Load(loadScene); }

void ApplicationQuitBtn::Describe(Type<ApplicationQuitBtn>& type) {
  type.Base<Component>().Action("OnClickedBtn", &ApplicationQuitBtn::OnClickedBtn);
}

void ApplicationQuitBtn::Start() {
  btn_ = GetComponent<Button>();
  if (btn_) btn_->onClick.Add(this, &ApplicationQuitBtn::OnClickedBtn);
}

void ApplicationQuitBtn::OnClickedBtn() { application::RequestQuit(); }

void DontDestroy::Describe(Type<DontDestroy>& type) { type.Base<Component>(); }

void DontDestroy::Awake() { scene::KeepAcrossLoads(object()); }
