/*
 * Leads the player from the title to the next scene through a chain of routines. `Start` enters at
 * once if consent was saved, and otherwise shows the terms, whose confirm button saves it and then
 * enters. `Enter` checks the version, asks about an update if there is a newer one, and then loads
 * the scene or quits. The steps pass their results on in fields: the check sets the update flags,
 * and the answer to the question clears the flag that `AskToUpdate` waits for.
 */
#include "game/meta/title/my_title_scene.h"

#include <fmt/core.h>

#include "framework/ui/audio/audio_assistant.h"
#include "game/meta/title/my_terms_of_use.h"
#include "game/meta/title/update_qestion.h"
#include "game/meta/title/version_document.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/content/scene_loader.h"
#include "platform/data/format.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"
#include "platform/system/preferences.h"
#include "platform/system/settings.h"
#include "platform/system/web.h"
#include "platform/text/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"

namespace {

constexpr double kVersionTimeoutSeconds = 10;

std::string StorePage() {
  return application::isMobile() ? Format("market://details?id={0}", application::identifier())
                                 : settings::Get("gameUrl");
}

Ref<SceneObject> OpenPage(Template page, Ref<Transform> parent) {
  const Ref<SceneObject> copy = Instantiate(page, parent);
  // The reset comes before the stretching, so that a position or scale authored in the template
  // does not displace the page.
  copy->transform().ResetLocal();
  UiRect::Of(*copy).FillParent();
  return copy;
}

}  // namespace

void MyTitleScene::Describe(Type<MyTitleScene>& type) {
  type.Base<Component>()
      .Field("processBar", &MyTitleScene::processBar)
      .Field("processLbl", &MyTitleScene::processLbl)
      .Field("loadSceneName", &MyTitleScene::loadSceneName)
      .Field("termTemplate", &MyTitleScene::termTemplate)
      .Field("questionTemplate", &MyTitleScene::questionTemplate)
      .Field("termParent", &MyTitleScene::termParent)
      .Field("confirmKey", &MyTitleScene::confirmKey)
      .Field("music", &MyTitleScene::music)
      .State("termPage", &MyTitleScene::termPage_)
      .State("isConfirmed", &MyTitleScene::isConfirmed_)
      .State("serverVersion", &MyTitleScene::serverVersion_)
      .State("localVersion", &MyTitleScene::localVersion_)
      .State("isUpdateVersion", &MyTitleScene::isUpdateVersion_)
      .State("mustUpdate", &MyTitleScene::mustUpdate_)
      .State("isWaitQuestion", &MyTitleScene::isWaitQuestion_)
      .State("qestionResult", &MyTitleScene::qestionResult_)
      .Action("TestDetailViewBtn", &MyTitleScene::TestDetailViewBtn);
}

void MyTitleScene::Start() {
  // Music plays only if the saved volume is exactly 1, which is also the default when nothing has
  // been saved.
  music->set_enabled(preferences::GetFloat(AudioAssistant::kMusicVolumeKey, 1) == 1);
  isConfirmed_ = preferences::GetInt(confirmKey) == 1;
  if (isConfirmed_) {
    StartRoutine(Enter());
  } else {
    ShowTerms();
  }
}

void MyTitleScene::Update() {
  // Once the terms are confirmed, Escape does nothing here, so it cannot break off the version
  // check or the loading.
  if (!isConfirmed_ && input::IsDown(Key::Escape)) application::RequestQuit();
}

void MyTitleScene::ShowTerms() {
  termPage_ = OpenPage(termTemplate, termParent);
  const Ref<MyTermsOfUse> terms = termPage_->GetComponent<MyTermsOfUse>();
  terms->confirmBtn->onClick.Add(this, &MyTitleScene::ConfirmBtn);
  terms->detailViewBtn->onClick.Add(this, &MyTitleScene::DetailViewBtn);
}

void MyTitleScene::ConfirmBtn() {
  isConfirmed_ = true;
  // Consent is saved before entering, so quitting during the check or the loading does not bring
  // the terms back at the next start.
  preferences::SetInt(confirmKey, 1);
  preferences::Save();
  termPage_->SetActive(false);
  StartRoutine(Enter());
}

void MyTitleScene::DetailViewBtn() { TestDetailViewBtn(application::systemLanguage()); }

void MyTitleScene::TestDetailViewBtn(SystemLanguage lang) {
  if (!isConfirmed_) title_languages::OpenPrivacyPage(lang);
}

void MyTitleScene::SetUpdateQuestionResult(int result) {
  // `AskToUpdate` polls the flag every frame and reads the answer once the flag has dropped, so
  // both have to be set here.
  qestionResult_ = result;
  isWaitQuestion_ = false;
}

Routine MyTitleScene::Enter() {
  if (processBar) processBar->object().SetActive(true);
  // Each step is waited for, because the next one depends on the fields it leaves behind.
  co_yield CheckVersion();
  if (isUpdateVersion_) co_yield AskToUpdate();
  // A required update ends in quitting whatever the answer was. With `kUpdate` the store page has
  // been opened by then, with `kLater` it has not. An optional update goes on to the loading in
  // both cases.
  if (isUpdateVersion_ && mustUpdate_) {
    application::RequestQuit();
  } else {
    co_yield LoadScene();
  }
}

Routine MyTitleScene::CheckVersion() {
  localVersion_ = VersionDocument::ReadVersion(application::version());
  processLbl->set_text("Check Version...");
  const std::string address = settings::Get("versionUrl");
  // An empty address asks for no check.
  if (address.empty()) co_return;
  const web::Request request(address, {.timeoutSeconds = kVersionTimeoutSeconds});
  while (!request.isDone()) co_yield NextFrame();
  // A failed request leaves `isUpdateVersion_` false, so a player without a connection still gets
  // into the game.
  if (request.succeeded()) {
    ReadVersionDocument(address, request.text());
  } else {
    log::Warning(fmt::format("The version document {} cannot be fetched: {}", address, request.error()));
  }
}

// A document that lacks one of its values offers no update.
void MyTitleScene::ReadVersionDocument(const std::string& address, std::string_view document) {
  std::string fault;
  const std::optional<VersionDocument> read = VersionDocument::Read(document, fault);
  // The fault and the missing document are tested apart: a fault is logged even if a document was
  // read, and only a missing document ends the method.
  if (!fault.empty()) log::Warning(fmt::format("The version document {} is faulty. {}", address, fault));
  if (!read) return;
  serverVersion_ = read->version;
  mustUpdate_ = read->mustUpdate;
  // Equal versions offer no update: 1.5 against 1.5 gives false, 1.75 against 1.5 gives true.
  // `mustUpdate_` has no effect without this flag, since `Enter` tests both.
  isUpdateVersion_ = serverVersion_ > localVersion_;
}

Routine MyTitleScene::AskToUpdate() {
  processLbl->set_text("new version");
  const Ref<SceneObject> question = OpenPage(questionTemplate, termParent);
  question->GetComponent<UpdateQestion>()->SetMyTitleScene(this);
  // Raised anew for the question just opened. Nothing else ends the wait, so the routine stays
  // here until `SetUpdateQuestionResult` is called.
  isWaitQuestion_ = true;
  while (isWaitQuestion_) co_yield NextFrame();
  Destroy(question);
  // Opening the page does not end the routine's caller; `Enter` still decides afterwards between
  // quitting and loading.
  if (qestionResult_ == kUpdate) application::OpenUrl(StorePage());
}

Routine MyTitleScene::LoadScene() {
  const auto load = scenes::LoadAsync(loadSceneName);
  while (!load->isDone) {
    if (processBar) processBar->set_value(load->progress);
    // The cast drops the fraction, so a progress of 0.567 is shown as 56%, while the bar gets the
    // value as it is.
    processLbl->set_text(Format("Loading {0}%", static_cast<int>(load->progress * 100)));
    co_yield NextFrame();
  }
}
