/*
 * Plays animation clips on a small spawned figure and compares poses, field values and events with
 * numbers that can be worked out by hand. ClipTest drives a ClipPlayer, mostly with clips it first
 * writes as content files; AnimatorTest adds an Animator and an AnimationControl, which choose and
 * blend clips. Lamp takes the place of a game component whose fields a clip writes and whose
 * action it calls. A frame is a sixtieth of a second, so Step(30) is half a second of clip time at
 * normal speed.
 */
#include "platform/animation/animation_control.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/content/type_table.h"
#include "platform/scene/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace platform {
namespace {

using test::IsNear;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Lamp : Component {
  static void Describe(Type<Lamp>& type) {
    type.Base<Component>()
        .Field("glow", &Lamp::glow)
        .Field("label", &Lamp::label)
        .State("heardCount", [](Lamp& self) { return static_cast<int>(self.heard.size()); })
        .Action("Hear", &Lamp::Hear);
  }
  void Hear(const std::string& word) { heard.push_back(word); }
  void OnFieldChanged() override { ++changes; }

  Color glow;
  std::string label = "off";
  std::vector<std::string> heard;
  int changes = 0;
};

struct ClipTest : test::EngineTest {
  void Configure(EngineOptions&, TypeTable& types) override { types.Add<Lamp>(); }

  void SpawnFigure(const std::string& components) {
    // The text begins with a line break, so that the caller's components and these lines form one
    // map. Both arms have a Hand, which makes that name ambiguous on its own.
    figure = Spawn(components + R"(
Lamp: {}
children:
  - name: Body
    position: [0, 5, 0]
    scale: 2
    children:
      - {name: ArmL, position: [-1, 0, 0], children: [{name: Hand}]}
      - {name: ArmR, position: [1, 0, 0], rotation: [0, 90, 0], children: [{name: Hand}]}
)");
    player = figure->GetComponent<ClipPlayer>();
    animator = figure->GetComponent<Animator>();
    lamp = figure->GetComponent<Lamp>();
  }
  void SpawnPlaying(const std::string& clip) {
    const std::string name = "test" + std::to_string(++clipCount);
    WriteContent("clips/" + name + ".yaml", clip);
    SpawnFigure("ClipPlayer: {clip: " + name + "}");
  }
  // An empty path gives the figure itself. The result is dereferenced, so the path must lead to an
  // object.
  Transform& At(std::string_view path) const { return *figure->transform().Find(path); }

  Ref<SceneObject> figure;
  Ref<ClipPlayer> player;
  Ref<Animator> animator;
  Ref<Lamp> lamp;
  int clipCount = 0;
};

TEST_F(ClipTest, TracksBlendOrStepAndLeaveOtherAxesAlone) {
  SpawnPlaying(R"(
tracks:
  ArmL: {rotation: {0: 0, 1: [0, 360, 0]}, position.y: {1: [8, InQuad], 0: 0}}
  ArmR/Hand: {active: {0: false, 0.75: true}}
  .: {Lamp.glow: {0: black, 1: red}, Lamp.label: {0.1: dim, 0.9: bright}}
)");
  EXPECT_EQ(lamp->label, "off");
  At("Body/ArmL").set_localPosition({3, 0, 0});
  Step(30);
  // Halfway to 360 degrees is 180: angles blend as numbers, where the shortest turn would not move
  // at all. The height follows InQuad, 8 * 0.5 * 0.5 = 2, though its keys are listed backwards,
  // and the x of 3 set above stays.
  EXPECT_THAT(At("Body/ArmL").forward(), IsNear(-kForward));
  EXPECT_THAT(At("Body/ArmL").localPosition(), IsNear({3, 2, 0}));
  EXPECT_FALSE(At("Body/ArmR/Hand").object().activeSelf());
  EXPECT_NEAR(lamp->glow.r, 0.5f, 1e-3f);
  EXPECT_EQ(lamp->label, "dim");
  Step(31);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(At("Body/ArmR/Hand").object().activeSelf());
  EXPECT_EQ(lamp->glow, kRed);
  EXPECT_EQ(lamp->label, "bright");
}

TEST_F(ClipTest, ARelativeClipStartsFromTheRestPoseAndUnchangedFieldsAreNotWritten) {
  SpawnPlaying(
      "{wrap: Loop, length: 1, relative: true, tracks: "
      "{Body: {position.y: 1, scale: 1.5}, ArmR: {rotation.y: 90}, .: {Lamp.glow.a: -0.5, Lamp.label: on}}}");
  Step(10);
  // Position, angle and colour add to the rest pose: 5 + 1, 90 + 90, 1 - 0.5. Scale multiplies, 2
  // * 1.5, and a text replaces. Over ten frames the lamp counts two changes, one for each field.
  EXPECT_THAT(At("Body").localPosition(), IsNear({0, 6, 0}));
  EXPECT_THAT(At("Body").localScale(), IsNear(Vector3(3)));
  EXPECT_THAT(At("Body/ArmR").forward(), IsNear(-kForward));
  EXPECT_EQ(lamp->glow, kWhite.WithAlpha(0.5f));
  EXPECT_EQ(lamp->changes, 2);
}

TEST_F(ClipTest, TheRestPoseOfAUiObjectIncludesItsMargin) {
  figure = Spawn(R"(
UiRect: {size: 100}
ClipPlayer: {clip: {relative: true, tracks: {Badge: {UiRect.position.y: 5}}}}
children: [{name: Badge, UiRect: {anchorMin: 0, anchorMax: 0, margin: 10}}]
)");
  Step();
  // The parent's corner lies at -50 and the margin brings the badge to -40; the clip then adds 5
  // to y alone.
  EXPECT_THAT(At("Badge").localPosition(), IsNear({-40, -35, 0}));
}

TEST_F(ClipTest, WrapModesAndDerivedClipsShapeTimeAndEvents) {
  WriteContent("clips/rise.yaml", R"(
tracks: {.: {position.x: {0: 0, 1: 1}}}
events: [{time: 1, call: Lamp.Hear, with: z}, {time: 0, call: Lamp.Hear, with: a}, {time: 0.6, call: Lamp.Hear, with: m}]
)");
  // 105 frames are 1.75 seconds of a one-second clip. Loop stands at 0.75 of its second round.
  // PingPong is on its way back, at 2 - 1.75 = 0.25, and has passed m twice. In reverse at half
  // speed the clip time is 0.875, so x is 0.125, and the events are mirrored as well: z at 0, m at
  // 0.4, with a still to come.
  const struct {
    std::string options;
    float x;
    bool isPlaying;
    std::vector<std::string> heard;
  } after105Frames[] = {{"wrap: Once", 1, false, {"a", "m", "z"}},
                        {"wrap: Clamp", 1, true, {"a", "m", "z"}},
                        {"wrap: Loop", 0.75f, true, {"a", "m", "a", "z", "m"}},
                        {"wrap: PingPong", 0.25f, true, {"a", "m", "z", "m"}},
                        {"reverse: true, speed: 0.5", 0.125f, true, {"z", "m"}}};
  for (const auto& [options, x, isPlaying, heard] : after105Frames) {
    SCOPED_TRACE(options);
    SpawnPlaying("{from: rise, " + options + "}");
    Step(105);
    EXPECT_NEAR(At("").localPosition().x, x, 1e-3f);
    EXPECT_EQ(player->isPlaying(), isPlaying);
    EXPECT_THAT(lamp->heard, testing::UnorderedElementsAreArray(heard));
  }
}

TEST_F(ClipTest, AClipSteppedByHandRunsWhileTimeStandsStillAndAJumpCallsNoEvents) {
  WriteContent("clips/ui/show.yaml",
               "{tracks: {.: {scale: {0: 0, 0.2: 3}}}, events: [{time: 0.1, call: Lamp.Hear, with: pop}]}");
  SpawnFigure("ClipPlayer: {clips: [ui/show]}");
  time::set_scale(0);
  Step();
  ClipState& state = player->state("show");
  player->Play("show");
  // Setting the time skips the event at 0.1: the sample shows the end pose but calls nothing.
  state.time = state.length();
  player->Sample();
  player->Stop();
  EXPECT_EQ(At("").localScale().x, 3);
  EXPECT_THAT(lamp->heard, IsEmpty());

  player->Play("ui/show");
  int frames = 0;
  // The game's time scale is 0, so the clip is advanced by unscaled time and enabled just for the
  // sample. Its 0.2 seconds take about 12 frames, with the scale growing by 3 / 0.2 = 15 a second.
  // The limit of 100 ends the loop should the clip not get there.
  for (; state.time < state.length() && frames < 100; ++frames, Step()) {
    state.enabled = true;
    state.time += time::unscaledDelta();
    player->Sample();
    state.enabled = false;
    EXPECT_NEAR(At("").localScale().x, std::min(3.0f, 15 * state.time), 1e-3f);
  }
  EXPECT_NEAR(frames, 12, 1);
  EXPECT_THAT(lamp->heard, ElementsAre("pop"));
}

TEST_F(ClipTest, DisablingPausesButDeactivatingFinishes) {
  SpawnFigure("ClipPlayer: {playAutomatically: false, clip: {tracks: {.: {position.x: {0: 0, 1: 60}}}}}");
  Step(2);
  EXPECT_FALSE(player->isPlaying());
  player->Play();
  player->state(player->clip->name).speed = 2;
  Step(5);
  player->set_enabled(false);
  Step(5);
  player->set_enabled(true);
  player->Play();
  Step(5);
  // Ten frames at double speed, five on each side of the pause, cover 20 / 60 of the way to 60.
  // Had Play restarted the paused clip, x would be 10.
  EXPECT_NEAR(At("").localPosition().x, 20, 1e-3f);
  figure->SetActive(false);
  EXPECT_EQ(At("").localPosition().x, 60);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipTest, WhatDoesNotFitFailsTheLoadAtItsLine) {
  const std::pair<std::string, std::string> cases[] = {{"tracks: {Tail: {scale: 1}}", "no 'Tail'"},
                                                       {"tracks: {Hand: {scale: 1}}", "more than one 'Hand'"},
                                                       {"tracks: {Body: {Lamp.glow: red}}", "has no Lamp"},
                                                       {"tracks: {.: {Lump.glow: red}}", "unknown type"},
                                                       {"tracks: {.: {Lamp.shine: 1}}", "no field 'shine'"},
                                                       {"tracks: {.: {Lamp.heardCount: 1}}", "can only be read"},
                                                       {"tracks: {.: {size: 1}}", "'size' is not"},
                                                       {"tracks: {.: {scale.w: 1}}", "no such axis"},
                                                       {"tracks: {.: {scale: {0: [1, Wobbly]}}}", "Wobbly"},
                                                       {"tracks: {.: {scale: {soon: 1}}}", "soon"},
                                                       {"tracks: {.: {active: maybe}}", "maybe"},
                                                       {"events: [{time: 0, call: Lamp.Shout}]", "no action 'Shout'"},
                                                       {"from: nothing", "nothing"}};
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([&] { SpawnPlaying("wrap: Once\n" + line); },
                ThrowsMessage<ContentError>(AllOf(ContainsRegex("clips/test[0-9]+.yaml:2:"), HasSubstr(message))));
  }
  // A clip derived from itself has to fail instead of being followed without end.
  WriteContent("clips/ring.yaml", "from: ring");
  EXPECT_THROW(SpawnPlaying("from: ring"), ContentError);
  EXPECT_NO_THROW(SpawnPlaying("{optional: true, tracks: {Tail: {scale: 1}, Body: {Lamp.glow: red}}}"));
}

struct AnimatorTest : ClipTest {
  void SetUp() override {
    ClipTest::SetUp();
    // Inactive at first, so that a test can choose a clip or mirroring before the animator runs.
    SpawnFigure(R"(
active: false
AnimationControl: {crossFade: 0.2}
Animator:
  defaultClip: idle
  clips:
    idle: {wrap: Loop, length: 1, tracks: {Body: {position.y: 7}}}
    dance: {wrap: Loop, length: 1, tracks: {Body: {position.y: 9}}}
    chop: {length: 0.5, relative: true, tracks: {ArmL: {position.x: -2, rotation.z: 90}, .: {Lamp.label: angry}}})");
    control = figure->GetComponent<AnimationControl>();
  }

  Ref<AnimationControl> control;
};

TEST_F(AnimatorTest, AOneShotFadesInRestsWhatItLeavesOutAndReturnsToTheLastLoop) {
  control->Play("dance");
  figure->SetActive(true);
  Step();
  EXPECT_EQ(At("Body").localPosition().y, 9);

  control->Play("chop");
  Step(4);
  // Four of the fade's twelve frames have passed, a third of the way from 9 to 5. The target is
  // the rest height, because chop has no track for Body.
  EXPECT_NEAR(At("Body").localPosition().y, 7, 1.5f);
  Step(10);
  EXPECT_EQ(At("Body").localPosition().y, 5);
  EXPECT_EQ(At("Body/ArmL").localPosition().x, -3);
  EXPECT_EQ(lamp->label, "angry");

  // Of the 44 frames since Play, chop takes 30, and the other 14 outlast a fade of 12. The loop's
  // pose is exact again, and what chop changed is back at rest.
  Step(30);
  EXPECT_EQ(animator->currentClip(), "dance");
  EXPECT_EQ(At("Body").localPosition().y, 9);
  EXPECT_EQ(At("Body/ArmL").localPosition().x, -1);
  EXPECT_THAT(At("Body/ArmL").up(), IsNear(kUp));
  EXPECT_EQ(lamp->label, "off");
}

TEST_F(AnimatorTest, MirroringMovesTheOtherSideTheOtherWay) {
  control->SetMirror(true);
  control->Play("chop");
  figure->SetActive(true);
  Step();
  EXPECT_EQ(At("Body/ArmL").localPosition().x, -1);
  // The -2 written for ArmL becomes +2 on ArmR, 1 + 2 = 3, and the roll of 90 becomes -90, on top
  // of the arm's own 90 about y.
  EXPECT_EQ(At("Body/ArmR").localPosition().x, 3);
  EXPECT_THAT(At("Body/ArmR").up(), IsNear(FromEuler({0, 90, -90}) * kUp));
}

TEST_F(AnimatorTest, LeavesAloneARagdollAndPiecesThatWereKnockedOffOrDestroyed) {
  figure->SetActive(true);
  Step();
  // A disabled animator writes no pose, so the body stays at -4 until enabling puts it back at the
  // 7 of idle.
  animator->set_enabled(false);
  At("Body").set_localPosition({0, -4, 0});
  Step();
  EXPECT_EQ(At("Body").localPosition().y, -4);
  animator->set_enabled(true);
  Step();
  EXPECT_EQ(At("Body").localPosition().y, 7);

  // Fetched while the path still leads to it, and detached before Body is destroyed so that it
  // lives on. Playing chop must then cope without Body and leave the arm at -1, not -3.
  Transform& arm = At("Body/ArmL");
  arm.SetParent(nullptr, false);
  Destroy(At("Body").object());
  control->Play("chop");
  Step(20);
  EXPECT_EQ(arm.localPosition().x, -1);
}

}  // namespace
}  // namespace platform
