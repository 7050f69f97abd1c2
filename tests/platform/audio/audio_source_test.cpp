#include "platform/audio/audio_source.h"

#include <SDL2/SDL_mixer.h>

#include <cstdlib>

#include "platform/audio/mixer.h"
#include "platform/audio/wav_header.h"
#include "platform/scene/time.h"
#include "platform/system/journal.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Audio : public test::EngineTest {
 protected:
  AssetRef<Sound> Silence(const std::string& name, int seconds) {
    const WavHeader header = WavHeader::For(1, seconds * kSampleRate);
    WriteContent("sounds/" + name + ".wav",
                 std::string(reinterpret_cast<const char*>(&header), sizeof(header)) + std::string(header.dataSize, 0));
    return LoadAsset<Sound>(name);
  }

  Ref<AudioSource> Source(const std::string& fields = "") {
    return Spawn("AudioSource: {" + fields + "}")->GetComponent<AudioSource>();
  }

  static void OpenDevice(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    mixer::Open();
  }

  static std::vector<int> PlayingVolumes() {
    std::vector<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
      if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    }
    return volumes;
  }
};

TEST_F(Audio, AClipPlaysForItsLengthInRealTimeAndALoopUntilItIsReplaced) {
  Silence("music/Tune", 1);
  const auto once = Source("clip: music/Tune, playOnEnable: true");
  const auto looped = Source("clip: music/Tune, playOnEnable: true, loop: true, volume: 0");
  EXPECT_THAT(journal::Take(), ElementsAre("sound:Tune", "music:Tune"));

  time::set_scale(0);
  Step(58);
  EXPECT_TRUE(once->isPlaying());
  Step(4);
  EXPECT_FALSE(once->isPlaying());

  looped->set_clip(looped->clip());
  EXPECT_TRUE(looped->isPlaying());
  looped->set_clip(Silence("Other", 1));
  EXPECT_FALSE(looped->isPlaying());
}

TEST_F(Audio, OnlyAudibleOneShotsAreRecorded) {
  const auto hit = Silence("Hit.2", 1);
  Source()->PlayOneShot(hit, 0.5f);
  EXPECT_THAT(journal::Take(), ElementsAre("sound:Hit"));

  for (const char* fields : {"mute: true", "volume: 0", "enabled: false"}) Source(fields)->PlayOneShot(hit);
  EXPECT_THAT(journal::Take(), IsEmpty());
}

TEST_F(Audio, AnUnknownOrDamagedSoundFailsTheLoad) {
  WriteContent("sounds/Torn.wav", "RIFF");
  EXPECT_THAT([&] { Source("clip: Nope"); },
              testing::ThrowsMessage<ContentError>(HasSubstr(":1: unknown sound 'Nope'")));
  EXPECT_THAT([&] { Source("clip: Torn"); }, testing::ThrowsMessage<ContentError>(HasSubstr("damaged")));
}

TEST_F(Audio, VolumeReachesWhatPlaysAndAFloodOfShotsSparesTheMusic) {
  OpenDevice("dummy");
  const auto drone = Silence("Drone", 120);
  const auto music = Source("clip: music/Menu, loop: true, playOnEnable: true");
  const auto effects = Source();
  effects->PlayOneShot(drone);
  effects->PlayOneShot(drone, 0.5f);
  effects->set_volume(0.5f);
  EXPECT_THAT(PlayingVolumes(), ElementsAre(128, 64, 32));
  music->set_mute(true);
  EXPECT_THAT(PlayingVolumes(), ElementsAre(0, 64, 32));

  for (int shot = 0; shot < 100; ++shot) effects->PlayOneShot(drone);
  effects->set_enabled(false);
  EXPECT_THAT(PlayingVolumes(), ElementsAre(0));
}

TEST_F(Audio, WithoutADeviceEverythingGoesOnSilently) {
  OpenDevice("missing");
  const auto source = Source("clip: Click, playOnEnable: true");
  source->PlayOneShot(source->clip());
  engine->SetPaused(true);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace platform
