/*
 * Declares a page that keeps the translations of its texts in its own fields, one list per label.
 */
#pragma once

#include <vector>

#include "game/meta/title/title_languages.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

// The terms page. `MyTitleScene` listens to its buttons.
class MyTermsOfUse : public Component {
 public:
  static void Describe(Type<MyTermsOfUse>& type);

  Ref<Button> confirmBtn, detailViewBtn;
  Ref<Text> contentLbl, detailViewLbl, titleLbl, agreeLbl;
  // Each list belongs to the label whose name begins alike: `title` fills `titleLbl`, and `agree`
  // fills `agreeLbl`.
  std::vector<LocalizationInfo> title, detailView, content, agree;

  // For developers.
  SystemLanguage testLang = SystemLanguage::English;
  void TestSet() { ShowTexts(testLang); }

  void OnLoaded() override;
  void Start() override;

 private:
  void ShowTexts(SystemLanguage language);
};
