/*
 * Fetches the list of promoted games and shows one at a time as a video on the menu page. Start
 * leads to Download, which fills lDownloadedInfo_ and hands over to RepeatPlay; that picks a game
 * at random and starts its video. Events from the player and the pages set flags, and SetAds
 * weighs these together to show or hide the ad, while Hide takes it down whatever they say.
 */
#include "game/services/promotion/my_inhouse_ad_manager.h"

#include <fmt/core.h>

#include "framework/core/values/krandom_extensions.h"
#include "game/services/ads/my_advertising.h"
#include "game/services/promotion/store_links.h"
#include "platform/base/log.h"
#include "platform/content/type.h"
#include "platform/plugins/web_video.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"
#include "platform/system/settings.h"
#include "platform/system/web.h"
#include "platform/ui/video_player.h"
#include "platform/ui/widgets/button.h"

void MyInhouseAdManager::Describe(Type<MyInhouseAdManager>& type) {
  type.Base<Component>()
      .Field("btn", &MyInhouseAdManager::btn)
      .Field("player", &MyInhouseAdManager::player)
      .Field("videoPlayer", &MyInhouseAdManager::videoPlayer)
      .Field("adsRoot", &MyInhouseAdManager::adsRoot)
      .Field("applicationIdentifier", &MyInhouseAdManager::applicationIdentifier)
      .Field("infoDownUrl", &MyInhouseAdManager::infoDownUrl)
      .Field("firstDelay", &MyInhouseAdManager::firstDelay)
      .Field("repeatTime", &MyInhouseAdManager::repeatTime)
      .Field("lInfos", &MyInhouseAdManager::lInfos)
      .State("lDownloadedInfo", &MyInhouseAdManager::lDownloadedInfo_)
      .State("curInfo", &MyInhouseAdManager::curInfo_)
      .State("isError", &MyInhouseAdManager::isError_)
      .State("isMenuPage", &MyInhouseAdManager::isMenuPage_)
      .State("urlReady", &MyInhouseAdManager::urlReady_)
      .State("canChange", &MyInhouseAdManager::canChange_)
      .Action("DownloadInfo", &MyInhouseAdManager::DownloadInfo)
      .Action("OpenAllGamePage", &MyInhouseAdManager::OpenAllGamePage);
}

std::string MyInhouseAdManager::SearchCom() { return store_links::PublisherSearch(); }

void MyInhouseAdManager::Awake() {
  // Values from the content win; these only fill in what was left empty. The identifier later
  // keeps this game out of its own promotion.
  if (applicationIdentifier.empty()) applicationIdentifier = application::identifier();
  if (infoDownUrl.empty()) infoDownUrl = settings::Get("promoUrl");
  UIAssistant::onShowPage.Add(this, &MyInhouseAdManager::OnPage);
  player->onUrlReady.Add(this, &MyInhouseAdManager::OnYoutubeUrlAreReady);
  WebVideoPlayer::onDownloadFailed.Add(this, &MyInhouseAdManager::OnDownloadYoutubeUrlError);
  MyAdvertising::OnNoAds.Add(this, &MyInhouseAdManager::OnNOAds);
}

void MyInhouseAdManager::Start() {
  btn->onClick.Add(this, &MyInhouseAdManager::OnClick);
  if (!MyAdvertising::IsNOAd()) DownloadInfo();
}

void MyInhouseAdManager::OnClick() {
  if (!curInfo_) return;
  // Pauses the video before the store opens. The ad can return with the next SetAds(true), from a
  // shown menu page or a ready video.
  SetAds(false);
  OpenPage(curInfo_->package);
}

void MyInhouseAdManager::DownloadInfo() { StartRoutine(Download()); }

Routine MyInhouseAdManager::Download() {
  co_yield WaitForSeconds(firstDelay);
  // An empty address asks for no promotion.
  if (infoDownUrl.empty()) co_return;
  const web::Request request(infoDownUrl, {.maxBytes = kMaxListBytes, .timeoutSeconds = kListTimeoutSeconds});
  while (!request.isDone()) co_yield NextFrame();
  if (!request.succeeded()) {
    log::Warning(fmt::format("The promotion list {} cannot be fetched: {}", infoDownUrl, request.error()));
    co_return;
  }
  if (request.text().empty()) {
    log::Warning(fmt::format("The promotion list {} is faulty. It is empty.", infoDownUrl));
    co_return;
  }
  std::string fault;
  lDownloadedInfo_ = InhouseInfo::ReadList(request.text(), applicationIdentifier, fault);
  // A fault can come with a usable list, as when a few games were left out, so it is logged and
  // the rest is still played.
  if (!fault.empty()) log::Warning(fmt::format("The promotion list {} is faulty. {}", infoDownUrl, fault));
  // RepeatPlay draws from the list without a test, so it must not start on an empty one.
  if (!lDownloadedInfo_.empty()) cRepeatPlay_ = StartRoutine(RepeatPlay());
}

Routine MyInhouseAdManager::RepeatPlay() {
  while (true) {
    curInfo_ = Ondrix::Utilities::KRandomExtensions::GetRandom(lDownloadedInfo_);
    videoPlayer->set_enabled(true);
    player->PlayUrl(curInfo_->youtubeURL);
    canChange_ = false;
    // The next game comes only when repeatTime is over and the last page shown since the pick is
    // not the menu. A player who leaves the menu and returns within that time keeps the same game
    // until leaving again.
    co_yield WaitForSeconds(repeatTime);
    while (!canChange_) co_yield NextFrame();
  }
}

void MyInhouseAdManager::PlayVideo(const std::string& url) { player->PlayUrl(url); }

void MyInhouseAdManager::OnPage(const UIAssistant::Page& page) {
  // Set before SetAds, which reads it.
  isMenuPage_ = page.name == "Menu";
  canChange_ = !isMenuPage_;
  SetAds(isMenuPage_);
}

void MyInhouseAdManager::SetAds(bool isShow) {
  if (!curInfo_) return;
  // isShow is only a wish. A video that becomes ready while another page is open stays hidden, and
  // OnPage shows it once the menu is back.
  const bool shows = isShow && !MyAdvertising::IsNOAd() && isMenuPage_ && urlReady_ && !isError_;
  adsRoot->SetActive(shows);
  videoPlayer->set_enabled(shows);
  if (shows) {
    player->Play();
  } else {
    player->Pause();
  }
}

void MyInhouseAdManager::OnYoutubeUrlAreReady(std::string /*url*/) {
  urlReady_ = true;
  SetAds(true);
}

void MyInhouseAdManager::OnDownloadYoutubeUrlError(bool failed) {
  isError_ = failed;
  if (failed) Hide(false);
}

void MyInhouseAdManager::OnNOAds() { Hide(true); }

void MyInhouseAdManager::Hide(bool isNoAds) {
  adsRoot->SetActive(false);
  videoPlayer->set_enabled(false);
  player->Pause();
  // After a failed video RepeatPlay runs on and can try another game; without ads it ends. The
  // handle is emptied first, so a second call stops nothing.
  if (isNoAds && cRepeatPlay_) std::exchange(cRepeatPlay_, {}).Stop();
}

void MyInhouseAdManager::OpenPage(const std::string& package) {
  if (!UIAssistant::IsBusy()) application::OpenUrl(store_links::GamePage(package));
}

void MyInhouseAdManager::OpenAllGamePage() { application::OpenUrl(SearchCom()); }

std::string MyInhouseAdManager::MakeJson() const {
  Json list = Json::Array();
  // ToJson writes the keys that FromJson reads, so ReadList can take the result.
  for (const InhouseInfo& game : lInfos) list.Append(game.ToJson());
  return list.ToString();
}
