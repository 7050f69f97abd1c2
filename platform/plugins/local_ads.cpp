/*
 * Plays the part of an ad service with screens made from local templates. Initialize and Load
 * decide their outcome at once, but AnswerLater changes the flag together with the posted reply,
 * so a caller that does not wait finds nothing ready. A full-screen ad hands its callback to the
 * AdScreen it opens, which answers when the player leaves. Named faults can make initializing,
 * loading and showing fail.
 */
#include <string>
#include <utility>

#include "platform/content/template.h"
#include "platform/plugins/ad_screen.h"
#include "platform/plugins/ads.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/system/faults.h"
#include "platform/system/journal.h"
#include "platform/system/replies.h"

namespace platform::ads {
namespace {

bool isInitialized = false;

// Sets the flag only together with the answer, as a service across a network would.
void AnswerLater(bool succeeds, bool& flag, Callback<bool> onAnswer) {
  replies::Post(Callback<>::Unowned([succeeds, &flag, onAnswer = std::move(onAnswer)] {
    // A failed answer leaves the flag as it was, so an ad that is already loaded stays ready. The
    // flag is held by reference and must outlive the reply; those used here last as long as the
    // process.
    flag |= succeeds;
    onAnswer(succeeds);
  }));
}

template <class Kind>
class LocalAd : public Kind {
 public:
  LocalAd(std::string screen, std::string event) : screen_(std::move(screen)), event_(std::move(event)) {}

  void Load(Callback<bool> onLoaded) override {
    // Before initialization the load fails without using up a fault.
    AnswerLater(isInitialized && !faults::Consume("ads.load"), isLoaded_, std::move(onLoaded));
  }
  bool IsReady() const override { return isLoaded_; }

 protected:
  Ref<SceneObject> OpenScreen() const {
    const Ref<SceneObject> screen = Instantiate(Template::Load(screen_));
    scene::KeepAcrossLoads(*screen);
    journal::Record(event_);
    return screen;
  }

  bool isLoaded_ = false;

 private:
  std::string screen_;
  std::string event_;
};

class LocalBanner final : public LocalAd<Banner> {
 public:
  using LocalAd::LocalAd;

  void Show(Callback<> onShown) override {
    // A second Show opens no second banner, yet onShown comes in either case. The banner stays
    // loaded, so it can be shown again after Hide.
    if (isLoaded_ && !shown_) shown_ = OpenScreen();
    replies::Post(std::move(onShown));
  }

  void Hide() override {
    if (shown_) Destroy(std::exchange(shown_, nullptr));
  }

 private:
  Ref<SceneObject> shown_;
};

class LocalFullScreenAd final : public LocalAd<FullScreenAd> {
 public:
  using LocalAd::LocalAd;

  void Show(Callback<ShowResult> onClosed) override {
    // The ad is used up even when the fault then makes showing it fail. Without a loaded ad the
    // fault is left for a later call.
    if (!std::exchange(isLoaded_, false) || faults::Consume("ads.show")) {
      return replies::Post(std::move(onClosed), ShowResult::Failed);
    }
    OpenScreen()->GetComponent<AdScreen>()->onClosed = std::move(onClosed);
  }
};

class LocalClient final : public Client {
 public:
  void Initialize(Callback<bool> onInitialized) override {
    AnswerLater(!faults::Consume("ads.init"), isInitialized, std::move(onInitialized));
  }

  Banner& banner() override { return banner_; }
  FullScreenAd& interstitial() override { return interstitial_; }
  FullScreenAd& rewarded() override { return rewarded_; }

 private:
  LocalBanner banner_{"Plugins/BannerAd", "ad:banner"};
  LocalFullScreenAd interstitial_{"Plugins/InterstitialAd", "ad:interstitial"};
  LocalFullScreenAd rewarded_{"Plugins/RewardedAd", "ad:rewarded"};
};

}  // namespace

Client& client() {
  static LocalClient local;
  return local;
}

}  // namespace platform::ads
