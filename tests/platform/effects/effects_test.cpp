/*
 * Runs particle systems and trails in an engine, frame by frame, and checks them through their
 * particle lists or through captured pixels. Components are spawned from text fields, and Step
 * advances 1/60 of a second. Particles are emitted inside a step, so a change made after Play and
 * before Step still counts. Pixel checks need SpawnCamera first, because PixelAt projects through
 * the camera it stores.
 */
#include "platform/effects/particle_system.h"
#include "platform/effects/trail_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace platform {
namespace {

using test::IsNear;

struct EffectsTest : test::EngineTest {
  Ref<ParticleSystem> SpawnSystem(const std::string& fields) {
    return Spawn("ParticleSystem: {" + fields + "}")->GetComponent<ParticleSystem>();
  }
  void SpawnCamera() {
    camera =
        Spawn("{position: [0, 0, -20], Camera: {clearMode: Color, backgroundColor: black}}")->GetComponent<Camera>();
  }
  Color32 PixelAt(Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return drawing::Capture().at(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  Ref<Camera> camera;
};

TEST_F(EffectsTest, BurstsAndRateEmitForTheDurationUpToTheLimit) {
  // 75 frames are 1.25 seconds. Rate 21 over 0.5 seconds gives 10.5, so 10 whole particles; the
  // looping burst of 2 fires at 0, 0.5 and 1 second, which makes 6.
  const std::pair<std::string, std::size_t> after75Frames[] = {{"bursts: [3, [0.25, 4]]", 7},
                                                               {"rate: 21", 10},
                                                               {"loop: true, bursts: [2]", 6},
                                                               {"loop: true, rate: 600, maxParticles: 9", 9},
                                                               {"playOnEnable: false, bursts: [3]", 0}};
  for (const auto& [fields, count] : after75Frames) {
    const Ref<ParticleSystem> system = SpawnSystem("duration: 0.5, lifetime: 5, " + fields);
    Step(75);
    EXPECT_EQ(system->particles().size(), count) << fields;
  }
}

TEST_F(EffectsTest, APooledSystemBurstsWhereItIsPutAndPlaysAgain) {
  const Ref<ParticleSystem> system = SpawnSystem("duration: 0.1, lifetime: 0.5, speed: 0, bursts: [1], space: World");
  for (const float x : {3.0f, 8.0f}) {
    system->Clear();
    system->Play();
    // The burst comes in the next step, so it starts from the place set here; in world space the
    // particle then stays there when the object moves back.
    system->transform().set_position({x, 0, 0});
    Step();
    system->transform().set_position({});
    Step(20);
    ASSERT_EQ(system->particles().size(), 1u);
    EXPECT_THAT(system->particles()[0].position, IsNear({x, 0, 0}));
    // Emission ended after 0.1 seconds, but the system counts as playing while its particle lives:
    // 21 frames are 0.35 seconds, 33 are 0.55, past the lifetime of 0.5.
    EXPECT_TRUE(system->isPlaying());
    Step(12);
    EXPECT_FALSE(system->isPlaying() || system->isAlive());
  }
  system->Play();
  Step();
  system->object().SetActive(false);
  // Deactivating drops the particles at once, without another step.
  EXPECT_FALSE(system->isAlive());
}

TEST_F(EffectsTest, ParticlesFlyFallAndAgeAndASeedRepeatsThem) {
  const Ref<ParticleSystem> thrown = SpawnSystem(
      "bursts: [1], shape: Cone, angle: 0, speed: 10, gravity: 10, lifetime: 2, size: 4, colors: [red], "
      "sizeOverLife: [[0, 1], [1, 0]], colorOverLife: [white, black]");
  const Ref<ParticleSystem> seeded[] = {SpawnSystem("bursts: [1], lifetime: 2, seed: 5"),
                                        SpawnSystem("bursts: [1], lifetime: 2, seed: 5"),
                                        SpawnSystem("bursts: [1], lifetime: 2, seed: 6")};
  Step(61);
  const Particle& particle = thrown->particles().at(0);
  // After one second of flight y is 10 - 10 / 2 = 5. That is half the lifetime, so size is 4 * 0.5
  // and the colour is half of red.
  EXPECT_THAT(particle.position, IsNear({0, 5, 0}, 0.1f));
  EXPECT_NEAR(particle.size, 2, 1e-3f);
  EXPECT_EQ(ToColor32(particle.color * 2), ToColor32(kRed));
  EXPECT_EQ(seeded[0]->particles().at(0).position, seeded[1]->particles().at(0).position);
  EXPECT_NE(seeded[0]->particles().at(0).position, seeded[2]->particles().at(0).position);
}

TEST_F(EffectsTest, ASystemIsOneDrawThatFollowsItsObjectsPlaceAndScale) {
  SpawnCamera();
  drawing::Capture();
  const int emptyDraws = drawing::stats().draws;
  const Ref<ParticleSystem> system = SpawnSystem("bursts: [50], speed: 0, colors: [red]");
  Step();
  system->transform().set_position({0, 4, 0});
  system->transform().set_localScale(Vector3(4));
  // Scale 4 puts the edge between 1.5 and 2.5 units from the centre, although the particles were
  // emitted before the move and the scaling.
  EXPECT_EQ(PixelAt({1.5f, 4, 0}), ToColor32(kRed));
  EXPECT_EQ(PixelAt({2.5f, 4, 0}), ToColor32(kBlack));
  EXPECT_EQ(drawing::stats().draws, emptyDraws + 1);
}

TEST_F(EffectsTest, ATrailCoversTheLastStretchAndGoesWhenItsObjectRestsOrItIsCleared) {
  SpawnCamera();
  const auto trail = Spawn("TrailRenderer: {time: 0.25, color: red, taper: 1}")->GetComponent<TrailRenderer>();
  const auto climb = [&] {
    for (int frame = -15; frame <= 15; ++frame, Step()) trail->transform().set_position({0, frame / 3.0f, 0});
  };
  climb();
  EXPECT_EQ(PixelAt({0.4f, 1, 0}), ToColor32(kRed));
  EXPECT_EQ(PixelAt({0.6f, 1, 0}), ToColor32(kBlack));
  // The climb covers 1/3 unit a frame, or 20 a second, so a quarter second of trail reaches from y
  // 5 down to about 0.
  EXPECT_EQ(PixelAt({0, -0.5f, 0}), ToColor32(kBlack));
  Step(16);
  EXPECT_FALSE(trail->bounds());
  climb();
  trail->Clear();
  // Without the Clear this jump would itself leave a stretch of trail from y 5 to the origin.
  trail->transform().set_position({});
  Step();
  EXPECT_FALSE(trail->bounds());
}

}  // namespace
}  // namespace platform
