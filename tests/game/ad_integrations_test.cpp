/*
 * Reads one stored ad network record, checks that writing it gives the same text to the character,
 * and then asks the same record for its keys under different platforms.
 */
#include "game/services/ads/ad_integrations.h"

#include "framework/serialization/serializator.h"
#include "platform/system/application.h"
#include "tests/game/game_test.h"

namespace test {
namespace {

using namespace Ondrix::Advertising;
using namespace Ondrix::Serialization;

using AdIntegrationTest = GameTest;

TEST_F(AdIntegrationTest, AStoredRecordKeepsItsEntriesAndAnswersForThePlatform) {
  const std::string text =
      R"( { "type":"Ondrix.Advertising.AdMobIntegration", "active":"1", "mask":"3", "priority":"7", "androidKey":"a", )"
      R"("androidRegularKey":"b", "androidRewardedKey":"c", "iOSKey":"d", "iOSRegularKey":"e", "iOSRewardedKey":"f" })";
  const auto record = Serializator::FromTextData<AdIntegration>(text);
  ASSERT_TRUE(record);
  EXPECT_EQ(Serializator::ToTextData(*record), text);

  // Joins the app, regular and rewarded keys in that order, so one string shows all three lookups.
  // On the desktop the three together give just one "unknown".
  const auto ids = [&](application::PlatformKind kind) {
    application::set_platformKind(kind);
    return record->GetAppID() + record->GetZoneID(Ondrix::AdType::Regular) +
           record->GetZoneID(Ondrix::AdType::Rewarded);
  };
  EXPECT_EQ(ids(application::PlatformKind::Android), "abc");
  EXPECT_EQ(ids(application::PlatformKind::Ios), "def");
  EXPECT_EQ(ids(application::PlatformKind::Desktop), "unknown");

  record->Initialize();
  // The record was stored as active, and initializing it here, with the desktop still set,
  // switches it off.
  EXPECT_FALSE(record->active);
}

}  // namespace
}  // namespace test
