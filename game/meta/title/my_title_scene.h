#pragma once

#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "platform/content/template.h"
#include "platform/system/language.h"

namespace platform {
class AudioSource;
class Slider;
class Text;
}  // namespace platform

// The way into the game: consent to the terms, once; the version check; then the next scene.
class MyTitleScene : public Component {
 public:
  // The answers to the update question.
  static constexpr int kUpdate = 0;
  static constexpr int kLater = 1;

  static void Describe(Type<MyTitleScene>& type);

  // May be absent.
  Ref<Slider> processBar;
  Ref<Text> processLbl;
  std::string loadSceneName;
  Template termTemplate;
  Template questionTemplate;
  // Holds the terms page and the question.
  Ref<Transform> termParent;
  // The preference that remembers the consent.
  std::string confirmKey = "confirmKey";
  Ref<AudioSource> music;

  void ConfirmBtn();
  void DetailViewBtn();
  void TestDetailViewBtn(SystemLanguage lang);
  void SetUpdateQuestionResult(int result);

  void Start() override;
  void Update() override;

 private:
  void ShowTerms();
  Routine Enter();
  Routine CheckVersion();
  void ReadVersionDocument(const std::string& address, std::string_view document);
  Routine AskToUpdate();
  Routine LoadScene();

  Ref<SceneObject> termPage_;
  bool isConfirmed_ = false;

  float serverVersion_ = -1;
  float localVersion_ = 0;
  bool isUpdateVersion_ = false;
  bool mustUpdate_ = false;
  bool isWaitQuestion_ = false;
  int qestionResult_ = kLater;
};
