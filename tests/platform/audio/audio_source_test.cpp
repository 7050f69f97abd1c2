/*
 * Checks which sounds count as playing, what goes into the journal, which volumes reach SDL_mixer
 * and what samples the device is given. Sounds are written as small WAV files first and then named
 * in the YAML of a spawned AudioSource. Tests that look at the mixer itself open SDL's dummy
 * driver, which needs no hardware; the others watch the source or the journal.
 */
#include "platform/audio/audio_source.h"

#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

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
  // Writes a mono file of zero samples, the header copied byte for byte in front, so WavHeader has
  // to match the layout in the file. The file must exist before LoadAsset looks for it.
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
    // SDL picks its driver from this variable when audio is opened, so it has to be set first.
    setenv("SDL_AUDIODRIVER", driver, 1);
    mixer::Open();
  }

  static std::vector<int> PlayingVolumes() {
    std::vector<int> volumes;
    // An argument of -1 only asks: SDL_mixer returns the channel count or volume and changes
    // nothing. The result is in channel order.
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

  // Stopping game time must not stop the sound. The one-second clip is still on after 58 steps and
  // over after 62.
  time::set_scale(0);
  Step(58);
  EXPECT_TRUE(once->isPlaying());
  Step(4);
  EXPECT_FALSE(once->isPlaying());

  // Setting the clip it already has keeps the loop going; a different clip ends it.
  looped->set_clip(looped->clip());
  EXPECT_TRUE(looped->isPlaying());
  looped->set_clip(Silence("Other", 1));
  EXPECT_FALSE(looped->isPlaying());
}

TEST_F(Audio, OnlyAudibleOneShotsAreRecorded) {
  // The journal drops the ".2" from the name. Take also empties it, so the second Take shows just
  // what the three silent sources added.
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
  // 128 is SDL_mixer's full volume. The source's new 0.5 also reaches shots already playing: 128 *
  // 0.5 = 64, and 128 * 0.5 * 0.5 = 32 for the shot fired at half volume.
  EXPECT_THAT(PlayingVolumes(), ElementsAre(128, 64, 32));
  music->set_mute(true);
  EXPECT_THAT(PlayingVolumes(), ElementsAre(0, 64, 32));

  // The two-minute drone cannot run out meanwhile. Once the disabled source has dropped its shots,
  // the muted music is what remains, so no shot took its channel.
  for (int shot = 0; shot < 100; ++shot) effects->PlayOneShot(drone);
  effects->set_enabled(false);
  EXPECT_THAT(PlayingVolumes(), ElementsAre(0));
}

// What the device was handed, from the first sound on.
std::vector<std::int16_t> heard;
// The audio thread appends to heard while the test waits, so the test polls this count instead of
// the vector's size.
std::atomic<std::size_t> heardCount = 0;

void Hear(void*, std::uint8_t* stream, int length) {
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  // The length is in bytes, two to a sample. Stopping at the reserved capacity means push_back
  // does not reallocate under the waiting test. Zeros before the first sound are dropped.
  for (int index = 0; index < length / 2 && heard.size() < heard.capacity(); ++index) {
    if (!heard.empty() || samples[index] != 0) heard.push_back(samples[index]);
  }
  heardCount = heard.size();
}

TEST_F(Audio, MusicIsReadFromItsFileAsItPlays) {
  OpenDevice("dummy");
  // Long enough not to be decoded, and never silent.
  const std::uint32_t frames = 14 * kSampleRate;
  const WavHeader header = WavHeader::For(1, frames);
  std::vector<std::int16_t> ramp(frames);
  // Counts from 1 to 20000 and starts again, which fits 16 bits and contains no zero that Hear
  // could take for leading silence.
  for (std::uint32_t frame = 0; frame < frames; ++frame) ramp[frame] = static_cast<std::int16_t>(frame % 20000 + 1);
  WriteContent("sounds/music/Ramp.wav", std::string(reinterpret_cast<const char*>(&header), sizeof(header)) +
                                            std::string(reinterpret_cast<const char*>(ramp.data()), header.dataSize));
  ASSERT_TRUE(LoadAsset<Sound>("music/Ramp")->isStreamed());
  heard.reserve(2 * 8192);
  Mix_SetPostMix(Hear, nullptr);
  Source("clip: music/Ramp, loop: true, playOnEnable: true");
  // Gives up after 500 waits of 10 ms, about five seconds; the size check below then fails.
  for (int wait = 0; wait < 500 && heardCount < heard.capacity(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Unhooked before heard is read, so nothing is appended during the comparison.
  Mix_SetPostMix(nullptr, nullptr);

  ASSERT_EQ(heard.size(), heard.capacity());
  // The device gets stereo, so each mono sample shows up twice, left and right.
  for (std::size_t frame = 0; frame < heard.size() / 2; ++frame) {
    ASSERT_EQ(heard[2 * frame], ramp[frame]) << frame;
    ASSERT_EQ(heard[2 * frame + 1], ramp[frame]) << frame;
  }
}

TEST_F(Audio, WithoutADeviceEverythingGoesOnSilently) {
  OpenDevice("missing");
  const auto source = Source("clip: Click, playOnEnable: true");
  source->PlayOneShot(source->clip());
  engine->SetPaused(true);
  // With no device to say so, the source still counts as playing after a shot and a pause.
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace platform
