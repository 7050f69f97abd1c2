/*
 * Checks how the ad mediator lists networks, chooses one to show, spaces out interstitials and
 * preloads. Two fake networks stand in for real ones: one is ready at once and counts its shows,
 * the other records preload requests and becomes ready when a test says so. Both join the
 * mediator's static list through Initialize, so a test launches the game first, adds its networks,
 * and then steps time to let the mediator act.
 */
#include "game/services/ads/adverts.h"

#include <memory>

#include "framework/serialization/game_settings.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/services/ads/adverts_settings.h"
#include "platform/system/application.h"
#include "tests/game/game_test.h"

namespace test {
namespace {

using Ondrix::AdType;
using Ondrix::Adverts;
using Ondrix::Advertising::AdIntegration;
using Ondrix::Advertising::IAdIntegrationPreloadable;
using testing::ElementsAre;

// Always ready; it plays out at once.
struct Network : AdIntegration {
  std::string GetName() const override { return name; }
  bool IsReady(AdType) const override { return true; }
  // Completes inside the call, so a reward is counted as soon as the mediator passes the request
  // on.
  void Show(AdType, Callback<> onComplete) override {
    ++shows;
    onComplete();
  }
  std::string GetZoneID(AdType) const override { return {}; }
  std::string GetAppID() const override { return {}; }

  std::string name;
  int shows = 0;
};

// Ready some time after it is asked to preload.
struct Preloader : AdIntegration, IAdIntegrationPreloadable {
  std::string GetName() const override { return "preloader"; }
  bool IsReady(AdType) const override { return isReady; }
  void Show(AdType, Callback<>) override {}
  std::string GetZoneID(AdType) const override { return {}; }
  std::string GetAppID() const override { return {}; }
  bool IsReadyToPreload(AdType) const override { return true; }
  void Preload(AdType type) override { asked.push_back(type); }
  // Loading from the first request until a test sets isReady, which is how one flag ends the load
  // of both kinds.
  bool IsLoading(AdType) const override { return !asked.empty() && !isReady; }

  bool isReady = false;
  std::vector<AdType> asked;
};

class AdvertsTest : public GameTest {
 protected:
  Network& Add(const std::string& name, int priority, int mask = 3) {
    // The mediator's list holds plain pointers, so each network is allocated on its own and keeps
    // its address when this vector grows.
    auto& network = *networks.emplace_back(std::make_unique<Network>());
    network.name = name;
    // Priority and mask are set before Initialize, which enters the network in the mediator's
    // list. With a mask of 0 it is not entered at all.
    network.priority = priority;
    network.typeMask = static_cast<AdType>(mask);
    network.Initialize();
    return network;
  }

  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const AdIntegration* integration : Adverts::integrations) names.push_back(integration->GetName());
    return names;
  }

  std::vector<std::unique_ptr<Network>> networks;
  // Outlives the frames of the test's end.
  Preloader preloader;
};

TEST_F(AdvertsTest, TheHighestPriorityIsShownAndATieIsDrawn) {
  Launch();
  Network& first = Add("first", 5);
  Network& lower = Add("lower", 3);
  Add("none", 9, 0);
  // The game's own two networks stand ahead of the added ones but are not ready, so they do not
  // take the requests below. The network "none" has the highest priority and is still missing
  // because of its mask.
  EXPECT_THAT(Listed(), ElementsAre("AdMob", "Video Ads", "first", "lower"));

  int rewards = 0;
  for (int request = 0; request < 20; ++request) {
    Adverts::ShowAds([&] { ++rewards; }, false);
    Step();
  }
  EXPECT_EQ(first.shows, 20);
  EXPECT_EQ(lower.shows, 0);
  EXPECT_EQ(rewards, 20);

  Network& tied = Add("tied", 5);
  for (int request = 0; request < 40; ++request) {
    Adverts::ShowAds(nullptr, true);
    Step();
  }
  // The first network already had 20 shows, so both limits ask for at least 6 of the 40 new
  // requests. An even draw gives about 20 to each, and the network of lower priority still gets
  // none.
  EXPECT_GT(first.shows, 25);
  EXPECT_GT(tied.shows, 5);
  EXPECT_EQ(lower.shows, 0);
}

TEST_F(AdvertsTest, AnAdsPageShowsAnInterstitialOnlyOncePerInterval) {
  Launch("objects: [{name: Project, Project: {adDelay: 5}}]");
  Network& network = Add("network", 0);
  Adverts::MyInitialize();
  UIAssistantPage ads, plain;
  ads.tags = {"ADS"};

  // The interval also counts from the start, so an ads page opened right away shows nothing.
  Adverts::OnShowPage(ads);
  StepSeconds(5.1f);
  Adverts::OnShowPage(plain);
  Step();
  EXPECT_EQ(network.shows, 0) << "within the first interval, and without the tag";

  Adverts::OnShowPage(ads);
  Step();
  // Comes one frame after the ad before it, well within the 5 second interval, so the count stays
  // at 1.
  Adverts::OnShowPage(ads);
  Step();
  EXPECT_EQ(network.shows, 1);
  // A direct request does not wait for the interval; just the page event does.
  Adverts::ShowAds(nullptr, true);
  Step();
  EXPECT_EQ(network.shows, 2);

  // Enough time passes again and the page has its tag, so the setting alone keeps the count at 2.
  Ondrix::Serialization::GameSettings::Load().GetModule<Ondrix::Advertising::AdvertsSettings>()->SetADsEnabled(false);
  StepSeconds(5.1f);
  Adverts::OnShowPage(ads);
  Step();
  EXPECT_EQ(network.shows, 2);
}

TEST_F(AdvertsTest, AnIdleKindIsPreloadedByAnyNetworkAndAskedOnceWhileItLoads) {
  Launch();
  // The mask names one kind and the network is inactive, yet it is asked for both kinds below.
  // Preloading looks at neither.
  preloader.typeMask = AdType::Regular;
  preloader.active = false;
  preloader.Initialize();
  Adverts::MyInitialize();

  // 28 and then 32 seconds lie on either side of the half minute before the first preload.
  StepSeconds(28);
  EXPECT_THAT(preloader.asked, testing::IsEmpty()) << "within the first half minute";
  StepSeconds(4);
  EXPECT_THAT(preloader.asked, ElementsAre(AdType::Regular, AdType::Rewarded)) << "inactive, and whatever its mask";
  StepSeconds(6);
  EXPECT_EQ(preloader.asked.size(), 2) << "while it loads";

  // Done: the mediator forgets whom it asked, and asks again since an inactive network's ad is never shown.
  preloader.isReady = true;
  ASSERT_TRUE(StepUntil([] { return Adverts::preloading.empty(); }));
  EXPECT_EQ(preloader.asked.size(), 2);
  StepSeconds(2.1f);
  // Both kinds are asked for once more, two requests on top of the first two.
  EXPECT_EQ(preloader.asked.size(), 4);
}

TEST_F(AdvertsTest, TheGamesOwnNetworksJoinButAreNeverReady) {
  Launch();
  EXPECT_THAT(Listed(), ElementsAre("AdMob", "Video Ads"));
  EXPECT_FALSE(Adverts::integrations.front()->active);
  EXPECT_EQ(Adverts::CountOfReadyAds(AdType::Rewarded), 0);
  bool isRewarded = false;
  // With no ad ready the request is dropped and its callback is not called, even a second later.
  Adverts::ShowAds([&] { isRewarded = true; }, true);
  StepSeconds(1);
  EXPECT_FALSE(isRewarded);

  application::set_isEditor(true);
  EXPECT_EQ(Adverts::CountOfReadyAds(AdType::Rewarded), 1);
  Adverts::ShowAds([&] { isRewarded = true; }, true);
  // In the editor the reward arrives within the call, without a step in between.
  EXPECT_TRUE(isRewarded);
}

}  // namespace
}  // namespace test
