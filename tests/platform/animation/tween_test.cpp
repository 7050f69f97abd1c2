/*
 * Checks easing functions, curves and gradients as plain functions of time, then tweens driven by
 * the test engine. The tween tests start tweens on fresh transforms, advance frames with Step and
 * read the transforms back. Sixty steps amount to one second, so half-way values can be worked out
 * by hand. Callbacks write into locals of the test, which therefore have to live until the last
 * Step.
 */
#include "platform/animation/tween.h"

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/scene/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace platform {
namespace {

using test::IsNear;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumping) {
  for (const Ease ease : EnumValues<Ease>()) {
    float last = 0;
    for (int step = 1; step <= 1000; ++step) {
      const float value = Eased(ease, static_cast<float>(step) / 1000);
      // Limits the gap between neighbouring samples, not their range, so an ease that overshoots 0
      // or 1 still passes. As last begins at 0, the first sample has to lie near 0 too.
      ASSERT_NEAR(value, last, 0.05f) << EnumName(ease) << " at " << step;
      last = value;
    }
    EXPECT_EQ(last, 1) << EnumName(ease);
  }
}

TEST(EaseTest, NamesMeetTheirCurves) {
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},    {Ease::InSine, 0.0761f},     {Ease::OutQuad, 0.4375f},  {Ease::InOutCubic, 0.0625f},
      {Ease::InQuart, 0.0039f}, {Ease::OutQuint, 0.7627f},   {Ease::OutExpo, 0.8232f},  {Ease::OutCirc, 0.6614f},
      {Ease::InBack, -0.0641f}, {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f}};
  for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3f) << EnumName(ease);
}

TEST(CurveTest, EachWrittenFormEvaluatesAndSurvivesBeingShown) {
  // Two keys are joined by a straight line, may be written out of order, and hold their end values
  // outside their span. With more keys the default shape is smooth: 0.625 where a line gives 0.5,
  // yet flat between two equal keys.
  const struct {
    const char* text;
    float time, value;
  } cases[] = {{"3", 7, 3},
               {"[]", 1, 0},
               {"[[2, 10], [0, 0]]", 0.5f, 2.5f},
               {"[[0, 0], [2, 10]]", -1, 0},
               {"[[0, 0], [2, 10]]", 5, 10},
               {"[[0, 0], [1, 1], [2, 0]]", 0.5f, 0.625f},
               {"[[0, 0], [1, 1], [2, 1], [3, 9]]", 1.5f, 1},
               {"{shape: Linear, keys: [[0, 0], [1, 1], [2, 0]]}", 0.5f, 0.5f},
               {"{shape: Step, keys: [[0, 4], [1, 8]]}", 0.9f, 4}};
  for (const auto& [text, time, value] : cases) {
    const Curve curve = Curve::FromNode(ParseYaml(text, "curve"));
    EXPECT_NEAR(Curve::FromNode(curve.ToNode()).Evaluate(time), value, 1e-5f) << text;
  }
  EXPECT_THROW(Curve::FromNode(ParseYaml("[1, 2]", "curve")), ContentError);
}

TEST(CurveTest, GradientsSpreadColoursOrPlaceThem) {
  const auto at = [](const char* text, float time) { return Gradient::FromNode(ParseYaml(text, "g")).Evaluate(time); };
  EXPECT_EQ(at("red", 0.3f), kRed);
  // Colours without times are spread evenly, here at 0, 0.5 and 1, so 0.75 lies half-way between
  // red and white.
  EXPECT_EQ(at("[black, red, white]", 0.75f), (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(at("[[0.5, black], [1, white]]", 0.25f), kBlack);
}

struct Walker : Component {
  // The flag is shared because the test reads it after the routine and its walker may be gone. The
  // tween holds an opener of a latch that lives in the routine, so either side can end first.
  Routine Walk(Ref<Transform> body, std::shared_ptr<bool> hasArrived) {
    Latch arrived;
    tween::Move(body, {1, 0, 0}, 0.5f).OnComplete(arrived.Opener());
    co_yield arrived;
    *hasArrived = true;
  }
};

struct TweenTest : test::EngineTest {
  static Ref<Transform> Make() { return SceneObject::Create("Thing")->transform(); }
  static Callback<> Count(int& count) {
    return Callback<>::Unowned([&count] { ++count; });
  }
};

TEST_F(TweenTest, StartsFromWhereTheTargetIsAtItsFirstStepAndEndsExactly) {
  const Ref<Transform> thing = Make();
  int completions = 0;
  const Tween move = tween::MoveX(thing, 20, 1).OnComplete(Count(completions));
  tween::MoveY(thing, 0.1f, 0.2f);
  // Moved after the tween was made, yet the start is x = 10. The default ease covers three
  // quarters of the way in half the time: 10 + 0.75 * 10 = 17.5.
  thing->set_position({10, thing->position().y, 3});
  Step(30);
  EXPECT_THAT(thing->position(), IsNear({17.5f, 0.1f, 3}));
  Step(30);
  EXPECT_EQ(thing->position(), Vector3(20, 0.1f, 3));
  EXPECT_FALSE(move);
  Step(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRunInGameTime) {
  const Ref<Transform> twice = Make(), endless = Make();
  const Tween there = tween::MoveX(twice, 1, 0.5f).SetLoops(2, LoopType::Yoyo);
  tween::MoveX(endless, 1, 0.5f).SetLoops(Tween::kForever).SetEase(Ease::Linear);
  time::set_scale(0);
  Step(30);
  EXPECT_EQ(twice->position().x, 0);
  time::set_scale(1);
  Step(30);
  EXPECT_NEAR(twice->position().x, 1, 1e-3f);
  Step(36);
  EXPECT_EQ(twice->position().x, 0);
  EXPECT_FALSE(there);
  // The 66 steps at full speed last 1.1 s: two whole loops of 0.5 s, then 0.1 s, a fifth of the
  // third.
  EXPECT_NEAR(endless->position().x, 0.2f, 1e-3f);
}

TEST_F(TweenTest, TurnsTakeTheShortWayAndPathsAnEvenPace) {
  const Ref<Transform> turner = Make(), looker = Make(), walker = Make();
  turner->set_localEulerAngles({0, 20, 0});
  // From 20 to 340 the short way is 40 degrees back through 0, so half-way faces forward. The long
  // way would face backward there.
  tween::LocalRotate(turner, {0, 340, 0}, 1).SetEase(Ease::Linear);
  // The target lies exactly to the right only from (0, 0, 9), so the turn has to aim from where
  // the second tween has moved the looker.
  tween::LookAt(looker, {5, 0, 9}, 0.5f);
  tween::Move(looker, {0, 0, 9}, 0.25f);
  // The path is 1 + 3 = 4 long. Half the time covers 2: the whole first leg and 1 of the second.
  tween::Path(walker, {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
  Step(30);
  EXPECT_THAT(turner->forward(), IsNear(kForward));
  EXPECT_THAT(looker->forward(), IsNear(kRight));
  EXPECT_THAT(walker->position(), IsNear({1, 1, 0}));
}

TEST_F(TweenTest, AShakeSwingsBothWaysWithinItsStrengthAndComesHome) {
  const Ref<Transform> thing = Make();
  const Tween shake = tween::ShakeRotation(thing, 0.6f, {.strength = {0, 0, 30}, .vibrato = 5, .randomness = 40});
  float least = 0, most = 0;
  for (; shake; Step()) {
    least = std::min(least, DeltaAngle(0, thing->localEulerAngles().z));
    most = std::max(most, DeltaAngle(0, thing->localEulerAngles().z));
  }
  // The tolerance lets the peak lie between about half the strength and the full 30 degrees, since
  // the swing is partly random.
  EXPECT_NEAR(least, -22.5f, 7.6f);
  EXPECT_NEAR(most, 22.5f, 7.6f);
  EXPECT_THAT(thing->up(), IsNear(kUp));
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensOrThrow) {
  const Ref<Transform> first = Make(), victim = Make();
  int completions = 0;
  float value = -1;
  // Runs in the middle of a step: it kills two tweens that are due in that same step, adds a
  // hundred more and throws. The error is logged, and the new tweens first run in the next step,
  // so value stays -1 until then.
  tween::MoveX(first, 1, 0).OnComplete({first.get(), [&] {
                                          EXPECT_EQ(tween::Kill(victim), 2);
                                          for (int more = 0; more < 100; ++more)
                                            tween::Float(0, 4, 0, {first.get(), [&](float now) { value = now; }});
                                          throw std::runtime_error("in a callback");
                                        }});
  tween::MoveX(victim, 1, 0).OnComplete(Count(completions));
  tween::Scale(victim, Vector3(2), 0).OnComplete(Count(completions));
  // Declared before it is assigned, because the callback kills the tween through this handle.
  Tween quitter;
  quitter = tween::MoveY(first, 1, 0).OnUpdate({first.get(), [&] { quitter.Kill(); }}).OnComplete(Count(completions));
  ExpectLoggedErrors(1);
  Step();
  EXPECT_EQ(value, -1);
  Step();
  EXPECT_EQ(value, 4);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(victim->position().x, 0);
}

TEST_F(TweenTest, ARoutineAndTheTweenThatHoldsItsLatchMayOutliveEachOther) {
  enum class Goes { Nothing, Routine, Target };
  for (const Goes goes : {Goes::Nothing, Goes::Routine, Goes::Target}) {
    const Ref<Transform> body = Make();
    const Ref<Walker> walker = Make()->object().AddComponent<Walker>();
    const auto hasArrived = std::make_shared<bool>(false);
    walker->StartRoutine(walker->Walk(body, hasArrived));
    Step(5);
    if (goes != Goes::Nothing) Destroy(goes == Goes::Routine ? walker->object() : body->object());
    Step(30);
    EXPECT_EQ(*hasArrived, goes == Goes::Nothing);
    // Losing the routine does not stop the tween, so a surviving body still reaches its goal.
    if (body) EXPECT_EQ(body->position().x, 1);
  }
}

}  // namespace
}  // namespace platform
