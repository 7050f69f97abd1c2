#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/services/promotion/inhouse_info.h"

namespace platform {
class Button;
class VideoPlayer;
class WebVideoPlayer;
}  // namespace platform

// Promotes the publisher's other games on the menu: it downloads their list once, and plays the video of one of them,
// which a tap opens in the store. The video changes when the menu comes back after `repeatTime`. Owning `noads` ends
// it for good.
class MyInhouseAdManager : public SceneAssistant<MyInhouseAdManager> {
 public:
  static void Describe(Type<MyInhouseAdManager>& type);

  // The list is outside input, and each of these bounds it.
  static constexpr std::size_t kMaxListBytes = 64 << 10;
  static constexpr double kListTimeoutSeconds = 10;

  // Every game of the publisher in the store.
  static std::string SearchCom();

  // Covers the view.
  Ref<Button> btn;
  Ref<WebVideoPlayer> player;
  Ref<VideoPlayer> videoPlayer;
  // Active while the view shows.
  Ref<SceneObject> adsRoot;
  // This game, which is not promoted to itself. By default the application's identifier.
  std::string applicationIdentifier;
  // By default the setting `promoUrl`; empty for no promotion.
  std::string infoDownUrl;
  float firstDelay = 5;
  // The least time between two videos.
  float repeatTime = 30;
  // Only for `MakeJson`.
  std::vector<InhouseInfo> lInfos;

  void OpenPage(const std::string& package);
  void OpenAllGamePage();
  // Shows the view only where and when it may show, and hides it otherwise.
  void SetAds(bool isShow);
  void Hide(bool isNoAds);
  void DownloadInfo();
  void PlayVideo(const std::string& url);
  // `lInfos` as the list that the server would send.
  std::string MakeJson() const;

  void OnPage(const UIAssistant::Page& page);
  void OnYoutubeUrlAreReady(std::string url);
  void OnDownloadYoutubeUrlError(bool failed);
  void OnNOAds();

  void Awake() override;
  void Start() override;

 private:
  Routine Download();
  Routine RepeatPlay();
  void OnClick();

  std::vector<InhouseInfo> lDownloadedInfo_;
  std::optional<InhouseInfo> curInfo_;
  bool isError_ = false;
  bool isMenuPage_ = false;
  bool urlReady_ = false;
  bool canChange_ = false;
  RoutineHandle cRepeatPlay_;
};
