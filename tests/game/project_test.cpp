/*
 * Checks that the store links depend on the running platform, and that a project's volume limit
 * reaches an audio assistant spawned ahead of it.
 */
#include "game/gameplay/project.h"

#include "framework/ui/audio/audio_assistant.h"
#include "platform/system/application.h"
#include "tests/game/game_test.h"

namespace {

using ProjectTest = test::GameTest;

TEST_F(ProjectTest, StoreLinksFollowThePlatform) {
  using enum application::PlatformKind;
  const struct {
    application::PlatformKind platform;
    const char *web, *internal;
  } cases[] = {
      {Desktop, "https://www.example.com/zumbrel", "https://www.example.com/zumbrel"},
      {Android, "https://store.example.com/store/apps/details?id=com.pelqino.zumbrel",
       "market://details?id=com.pelqino.zumbrel"},
      {Ios, "https://www.example.com/zumbrel", "itms-apps://apps.example.com/app/id42"},
  };
  // One project serves all three cases, since the links are asked for again after each change of
  // platform.
  Spawn("Project: {iosAppID: 42}");
  for (const auto& [platform, web, internal] : cases) {
    application::set_platformKind(platform);
    EXPECT_EQ(Project::Instance()->storeAppLink(), web);
    EXPECT_EQ(Project::Instance()->internalAppLink(), internal);
  }
}

TEST_F(ProjectTest, ItsVolumeReachesAnAudioManagerThatWakesBeforeIt) {
  // The order in the text matters: the assistant wakes before the project, so the 0.5 has to reach
  // it afterwards.
  Spawn("{AudioSource: {}, AudioSource 2: {}, AudioAssistant: {}, Project: {music_volume_max: 0.5}}");
  EXPECT_EQ(AudioAssistant::musicVolume(), 0.5f);
}

}  // namespace
