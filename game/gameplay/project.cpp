/*
 * Holds the game's tuning values, builds its store links for the running platform and adds a
 * developer switch. The values are described as fields for content to set, and gameplay code reads
 * them through Project::Instance(). Base addresses come mostly from the settings, while the app's
 * identity comes from the platform's identifier or, for the iOS store, from iosAppID.
 */
#include "game/gameplay/project.h"

#include "framework/devtools/debug_panel.h"
#include "framework/ui/audio/audio_assistant.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/system/application.h"
#include "platform/system/settings.h"

using application::PlatformKind;

void Project::Describe(Type<Project>& type) {
  type.Base<Component>()
      .Field("intervalZ", &Project::intervalZ)
      .Field("DefaultHP", &Project::DefaultHP)
      .Field("HPMultiplyMax", &Project::HPMultiplyMax)
      .Field("incHPPerKillMonster", &Project::incHPPerKillMonster)
      .Field("DefaultCombo", &Project::DefaultCombo)
      .Field("powerUpTime", &Project::powerUpTime)
      .Field("shieldTime", &Project::shieldTime)
      .Field("startTransitionTime", &Project::startTransitionTime)
      .Field("gameOverTransitionTime", &Project::gameOverTransitionTime)
      .Field("resurrectionTransitiomTime", &Project::resurrectionTransitiomTime)
      .Field("gameOverVibrationMSec", &Project::gameOverVibrationMSec)
      .Field("music_volume_max", &Project::music_volume_max)
      .Field("coinAdRewardCount", &Project::coinAdRewardCount)
      .Field("adDelay", &Project::adDelay)
      .Field("isSkipAds", &Project::isSkipAds)
      .Field("dailyRewardMinute", &Project::dailyRewardMinute)
      .Field("iosAppID", &Project::iosAppID)
      .Field("isTestUndeath", &Project::isTestUndeath)
      .Field("IsTest", &Project::IsTest)
      .Action("PrivacyPolicy", &Project::PrivacyPolicy);
}

std::string Project::storeAppLink() const {
  // Every platform but Android, iOS included, gets the general game page.
  if (application::platformKind() != PlatformKind::Android) return settings::Get("gameUrl");
  return settings::Get("androidStoreUrl") + Format("/store/apps/details?id={0}", application::identifier());
}

std::string Project::internalAppLink() const {
  // The two mobile schemes open the device's own store application rather than a browser. iOS
  // finds the app by iosAppID, so that field must be filled in for it; Android uses the
  // application's own identifier and needs no field.
  switch (application::platformKind()) {
    case PlatformKind::Ios: return "itms-apps://" + settings::Get("iosStoreHost") + Format("/app/id{0}", iosAppID);
    case PlatformKind::Android: return Format("market://details?id={0}", application::identifier());
    default: return settings::Get("gameUrl");
  }
}

void Project::PrivacyPolicy() { application::OpenUrl(settings::Get("publisherUrl") + "/policy/index.html"); }

// Before any `Awake`, so before the audio manager's.
void Project::OnLoaded() { AudioAssistant::maxVolume = music_volume_max; }

void Project::Start() {
  // Each use of the panel entry flips the flag, so a second use turns it off again.
  Ondrix::DebugTools::DebugPanel::AddDelegate("isTestUndeath", {this, [this] { isTestUndeath = !isTestUndeath; }});
}
