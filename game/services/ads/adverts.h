#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "framework/core/delayed_access.h"
#include "game/services/ads/ad_integrations.h"

struct UIAssistantPage;

namespace Ondrix {

// The framework's ad mediator: it picks among the ad networks of the integrations list by readiness, priority and
// chance. Nothing in the game starts it, and none of the game's networks is ever ready; the game's ads are
// `MyAdvertising`'s.
class Adverts {
 public:
  static constexpr float adDelay = 100;
  // Seconds that a kind may go unshown before a network is asked to preload it.
  static constexpr float adPreloadDelay = 30;

  // The networks that serve some kind, active or not, in the list's order.
  static inline std::vector<Advertising::AdIntegration*> integrations;
  // The rest between interstitials; none before `MyInitialize`.
  static inline std::optional<Utilities::DelayedAccess> timeAccess;
  // Given when the shown ad completes.
  static inline std::function<void()> reward;
  // Unscaled seconds; a kind never shown counts as 0.
  static inline std::map<AdType, double> lastAdShow;
  static inline std::map<AdType, Advertising::IAdIntegrationPreloadable*> preloading;

  static void Initialize() {}
  static void MyInitialize();

  static std::vector<Advertising::AdIntegration*> Integrations(AdType type);
  static std::vector<Advertising::AdIntegration*> ReadyIntegrations(AdType type);
  static int CountOfReadyAds(AdType type);

  // A reward asks for a rewarded ad. `force` passes over the setting and the rest.
  static void ShowAds(std::function<void()> reward, bool force);
  static void ShowAds(Advertising::AdIntegration& integration, AdType type);
  static void Preload(AdType type);
  static void GiveReward();
  static void OnShowPage(const UIAssistantPage& page);

  static Routine AdsUpdate();
  static Routine Debuger();
  static Routine ShowingAds(Advertising::AdIntegration* integration, AdType type);
};

}  // namespace Ondrix
