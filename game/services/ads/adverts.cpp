/*
 * Picks an ad network for each request and plays its ad from a coroutine. A request goes from
 * ShowAds through ReadyIntegrations to ShowingAds, which waits until no UI panel is playing, and
 * the network's completion callback ends in GiveReward. Beside that, AdsUpdate ticks the networks
 * and has one preload a kind that has gone unshown for a while. The state is static and shared:
 * there is one slot for a pending reward, and while `timeAccess` is empty no unforced regular ad
 * is shown.
 */
#include "game/services/ads/adverts.h"

#include <algorithm>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/core/extensions/collections.h"
#include "framework/core/values/krandom_extensions.h"
#include "framework/devtools/debug_panel.h"
#include "framework/serialization/game_settings.h"
#include "framework/ui/pages/ui_assistant.h"
#include "framework/ui/pages/ui_panel.h"
#include "game/gameplay/project.h"
#include "game/services/ads/adverts_settings.h"
#include "game/services/analytics/analytic.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"

namespace Ondrix {
namespace {

using Advertising::AdIntegration;
using Advertising::IAdIntegrationPreloadable;
using Coroutines::GlobalCoroutine;
using DebugTools::DebugPanel;
using Utilities::DelayedAccess;

constexpr AdType kKinds[] = {AdType::Regular, AdType::Rewarded};

bool Serves(const AdIntegration& integration, AdType type) {
  return (static_cast<int>(integration.typeMask) & static_cast<int>(type)) != 0;
}

// Also true for an empty list, so "nothing is ready" and "only last resorts are ready" both lead
// to a preload.
bool AreAllUseless(const std::vector<AdIntegration*>& integrations) {
  return std::ranges::all_of(integrations, &AdIntegration::IsUseless);
}

}  // namespace

void Adverts::MyInitialize() {
  const Ref<Project> project = Project::Instance();
  timeAccess.emplace(project ? project->adDelay : 0, DelayedAccess::AccessMoment::ThisMoment);
  DebugPanel::AddDelegate("Show Regular Ads", Callback<>::Unowned([] { ShowAds(nullptr, true); }));
  // The empty lambda is needed: a reward that is not null is what makes ShowAds choose the
  // rewarded kind.
  DebugPanel::AddDelegate("Show Rewarded Ads", Callback<>::Unowned([] { ShowAds([] {}, true); }));
  UIAssistant::onShowPage.Add(Callback<const UIAssistantPage&>::Unowned(&OnShowPage));
  GlobalCoroutine::Run(AdsUpdate());
  if (application::isDevelopment()) GlobalCoroutine::Run(Debuger());
}

std::vector<AdIntegration*> Adverts::Integrations(AdType type) {
  std::vector<AdIntegration*> serving;
  for (AdIntegration* integration : integrations) {
    if (integration->active && Serves(*integration, type)) serving.push_back(integration);
  }
  return serving;
}

std::vector<AdIntegration*> Adverts::ReadyIntegrations(AdType type) {
  std::vector<AdIntegration*> ready = Integrations(type);
  std::erase_if(ready, [type](const AdIntegration* integration) { return !integration->IsReady(type); });
  return ready;
}

int Adverts::CountOfReadyAds(AdType type) {
  // Matches ShowAds, which in the editor pays the reward at once and shows nothing.
  if (application::isEditor()) return 1;
  return static_cast<int>(ReadyIntegrations(type).size());
}

void Adverts::OnShowPage(const UIAssistantPage& page) {
  if (page.HasTag("ADS")) ShowAds(nullptr, false);
}

void Adverts::ShowAds(std::function<void()> reward, bool force) {
  if (application::isEditor()) {
    if (reward) reward();
    return;
  }
  const AdType type = reward ? AdType::Rewarded : AdType::Regular;
  // Only the highest priority among the ready networks enters the draw: with 5, 5 and 2, chance
  // decides between the two fives.
  AdIntegration* const picked = Utilities::KRandomExtensions::GetRandom(
      Extensions::ExtensionsIEnumerator::GetAllMax(ReadyIntegrations(type), &AdIntegration::priority));
  // Without a pick the request ends here, and its reward is neither stored nor called.
  if (!picked) return;
  // Called only for an unforced regular ad. The tests run from left to right, so the timer is
  // asked only when the settings module exists and ads are switched on.
  const auto isAllowed = [] {
    const auto settings = Serialization::GameSettings::Load().GetModule<Advertising::AdvertsSettings>();
    return settings && settings->adsEnabled() && timeAccess && timeAccess->GetAccess();
  };
  if (!reward && !force && !isAllowed()) return;
  // The qualifier is needed because the parameter hides the static member. The slot holds one
  // reward, so this replaces what was there; a regular ad leaves it empty.
  Adverts::reward = std::move(reward);
  ShowAds(*picked, type);
}

void Adverts::ShowAds(AdIntegration& integration, AdType type) {
  DebugPanel::Log("Ad Request", "Ads", Format("{0}: {1}", integration.GetName(), type));
  GlobalCoroutine::Run(ShowingAds(&integration, type));
}

Routine Adverts::ShowingAds(AdIntegration* integration, AdType type) {
  while (UIPanel::IsAnyPlaying()) co_yield NextFrame();
  // The ad may have gone during the wait, so it is tested again before anything is reported or
  // reset.
  if (!integration->IsReady(type)) co_return;
  Analytics::Analytic::Event("Ad Show", {Analytics::Segment::New("adType", type),
                                         Analytics::Segment::New("adService", integration->GetName())});
  // This comes before Show, so the idle time and the rest count from the start of the ad and not
  // from its completion.
  preloading.erase(type);
  lastAdShow[type] = time::unscaledNow();
  if (timeAccess) timeAccess->ResetTimer();
  integration->Show(type, Callback<>::Unowned(&GiveReward));
}

void Adverts::GiveReward() {
  // The slot is emptied before the call. A second completion then pays nothing, and a reward that
  // itself asks for another ad does not have its new reward wiped.
  if (const std::function<void()> given = std::exchange(reward, nullptr)) given();
}

void Adverts::Preload(AdType type) {
  if (!AreAllUseless(ReadyIntegrations(type))) return;
  if (const auto asked = preloading.find(type); asked != preloading.end()) {
    // A network asked earlier is forgotten once its ad is ready, and while it loads no other is
    // asked. If it is neither, its attempt is over and a new draw follows.
    if (asked->second->IsReady(type)) return void(preloading.erase(asked));
    if (asked->second->IsLoading(type)) return;
  }
  std::vector<IAdIntegrationPreloadable*> able;
  for (AdIntegration* integration : integrations) {
    // A cast across to an interface that AdIntegration does not derive from; it gives null for
    // networks that cannot preload.
    auto* preloadable = dynamic_cast<IAdIntegrationPreloadable*>(integration);
    if (preloadable && preloadable->IsReadyToPreload(type)) able.push_back(preloadable);
  }
  if (IAdIntegrationPreloadable* const picked = Utilities::KRandomExtensions::GetRandom(able)) {
    picked->Preload(type);
    preloading[type] = picked;
  }
}

Routine Adverts::AdsUpdate() {
  DelayedAccess access(2);
  // The yield is the loop's step expression, so `continue` waits for the next frame as well and
  // cannot spin.
  for (;; co_yield NextFrame()) {
    if (!access.GetAccess()) continue;
    // Loops over a copy, so a network that joins the list during OnUpdate does not invalidate the
    // iteration.
    for (AdIntegration* integration : std::vector(integrations)) integration->OnUpdate();
    for (const AdType type : kKinds) {
      const auto shown = lastAdShow.find(type);
      // A kind shown at second 100 may be preloaded after second 130; one never shown, as soon as
      // the clock passes 30.
      const double idle = time::unscaledNow() - (shown == lastAdShow.end() ? 0 : shown->second);
      if (idle > adPreloadDelay && AreAllUseless(ReadyIntegrations(type))) Preload(type);
    }
  }
}

Routine Adverts::Debuger() {
  DelayedAccess access(1);
  for (;; co_yield NextFrame()) {
    if (!access.GetAccess() || !DebugPanel::Instance()) continue;
    for (const AdIntegration* integration : std::vector(integrations)) {
      if (!integration->active) continue;
      for (const AdType type : kKinds) {
        // An empty state prints no line: the kind is not served, or LogState has nothing to tell,
        // as in VideoAdsIntegration.
        const std::string state = Serves(*integration, type) ? integration->LogState(type) : "";
        if (!state.empty()) DebugPanel::Log(Format("{0} {1}", integration->GetName(), type), "Ads", state);
      }
    }
  }
}

}  // namespace Ondrix
