#pragma once

#include <vector>

#include "game/meta/title/title_languages.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class MyTitleScene;

// Asks whether to fetch a newer version, and tells the title scene.
class UpdateQestion : public Component {
 public:
  static void Describe(Type<UpdateQestion>& type);

  Ref<Button> cancelBtn, okBtn;
  Ref<Text> titlelbl, msglbl;
  std::vector<LocalizationInfo> title, msg;

  void SetMyTitleScene(Ref<MyTitleScene> scene) { ts_ = scene; }
  // Shows the texts in that language.
  void TestSet(SystemLanguage lang);

  void OnLoaded() override;
  void Start() override;

 private:
  Ref<MyTitleScene> ts_;
};
