#pragma once

#include <string>

#include "framework/vocabulary.h"

namespace platform {
class Button;
}

// Loads the next scene after a while.
class TitleScene : public Component {
 public:
  static void Describe(Type<TitleScene>& type);

  float delayTime = 0;
  std::string loadScenName;

  void Start() override;

 private:
  Routine WaitAndLoad();
};

// Makes the button on its object load a scene.
class LoadSceneBtn : public Component {
 public:
  static void Describe(Type<LoadSceneBtn>& type);

  std::string loadScene;

  void Start() override;
  void LoadScene();

 private:
  Ref<Button> btn_;
};

// Makes the button on its object quit the application.
class ApplicationQuitBtn : public Component {
 public:
  static void Describe(Type<ApplicationQuitBtn>& type);

  void Start() override;
  void OnClickedBtn();

 private:
  Ref<Button> btn_;
};

// Keeps its object across scene loads.
class DontDestroy : public Component {
 public:
  static void Describe(Type<DontDestroy>& type);

  void Awake() override;
};
