/*
 * Fills the four labels of the terms page in the system's language. `OnLoaded` passes the
 * translation lists to `RequireAll`, `Start` looks up one text from each, and the developers'
 * action takes the same path through `ShowTexts` with a language picked by hand.
 */
#include "game/meta/title/my_terms_of_use.h"

#include "platform/content/type.h"
#include "platform/system/application.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/button.h"

using title_languages::TextIn;

void MyTermsOfUse::Describe(Type<MyTermsOfUse>& type) {
  type.Base<Component>()
      .Field("confirmBtn", &MyTermsOfUse::confirmBtn)
      .Field("detailViewBtn", &MyTermsOfUse::detailViewBtn)
      .Field("contentLbl", &MyTermsOfUse::contentLbl)
      .Field("detailViewLbl", &MyTermsOfUse::detailViewLbl)
      .Field("titleLbl", &MyTermsOfUse::titleLbl)
      .Field("agreeLbl", &MyTermsOfUse::agreeLbl)
      .Field("title", &MyTermsOfUse::title)
      .Field("detailView", &MyTermsOfUse::detailView)
      .Field("content", &MyTermsOfUse::content)
      .Field("agree", &MyTermsOfUse::agree)
      .Field("testLang", &MyTermsOfUse::testLang)
      .Action("TestSet", &MyTermsOfUse::TestSet);
}

void MyTermsOfUse::OnLoaded() {
  // The loop goes over pointers so that the lists themselves are not copied.
  for (const auto* texts : {&title, &detailView, &content, &agree}) title_languages::RequireAll(*texts);
}

void MyTermsOfUse::Start() { ShowTexts(application::systemLanguage()); }

// Replaces the text of all four labels, so it may be called again with another language while the
// page is open.
void MyTermsOfUse::ShowTexts(SystemLanguage language) {
  titleLbl->set_text(TextIn(title, language));
  detailViewLbl->set_text(TextIn(detailView, language));
  contentLbl->set_text(TextIn(content, language));
  agreeLbl->set_text(TextIn(agree, language));
}
