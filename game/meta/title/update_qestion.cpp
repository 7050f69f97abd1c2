/*
 * Fills a dialog with texts in the system's language and passes the clicked answer to the title
 * scene as `kUpdate` or `kLater`. `SetMyTitleScene` has to come before a click, because the
 * handlers read `ts_` only then.
 */
#include "game/meta/title/update_qestion.h"

#include "game/meta/title/my_title_scene.h"
#include "platform/content/type.h"
#include "platform/system/application.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/button.h"

void UpdateQestion::Describe(Type<UpdateQestion>& type) {
  type.Base<Component>()
      .Field("cancelBtn", &UpdateQestion::cancelBtn)
      .Field("okBtn", &UpdateQestion::okBtn)
      .Field("titlelbl", &UpdateQestion::titlelbl)
      .Field("msglbl", &UpdateQestion::msglbl)
      .Field("title", &UpdateQestion::title)
      .Field("msg", &UpdateQestion::msg)
      .Action("TestSet", &UpdateQestion::TestSet);
}

void UpdateQestion::TestSet(SystemLanguage lang) {
  titlelbl->set_text(title_languages::TextIn(title, lang));
  msglbl->set_text(title_languages::TextIn(msg, lang));
}

void UpdateQestion::OnLoaded() {
  // Checking both lists on load brings a missing translation to light in every language, not just
  // the one in use. After it, `TestSet` finds an entry whatever language it is given.
  title_languages::RequireAll(title);
  title_languages::RequireAll(msg);
}

void UpdateQestion::Start() {
  cancelBtn->onClick.Add(this, [this] { ts_->SetUpdateQuestionResult(MyTitleScene::kLater); });
  okBtn->onClick.Add(this, [this] { ts_->SetUpdateQuestionResult(MyTitleScene::kUpdate); });
  TestSet(application::systemLanguage());
}
