/*
 * Plays named clips on the two content animators, the one in the Ondrix namespace and the one
 * outside it, and shows where they differ. It then covers an effect and a button binder that start
 * clips of their own. The tests move time by a known number of frames or seconds and read from
 * PlayedBy how much of a clip has run. The clip lasts one second, and 60 frames make a second.
 */
#include "framework/ui/clips/content_animator.h"
#include "framework/ui/effects/animation_effect.h"
#include "framework/ui/pages/button_binder.h"
#include "framework/ui/pages/input_lock.h"
#include "platform/scene/time.h"
#include "platform/ui/widgets/button.h"
#include "tests/framework/framework_test.h"

namespace {

namespace InputLock = Ondrix::UI::InputLock;

class NamedClipsTest : public test::FrameworkTest {
 protected:
  // In each clip, the object's x is the time played.
  template <class Player>
  Ref<Player> SpawnPlayer(const std::string& others = "") {
    WriteContent("clips/slide.yaml", "tracks: {.: {position.x: {0: 0, 1: 1}}}");
    // Both classes have the same short name, so the framework's own is spawned by its full name.
    const std::string type = std::same_as<Player, ContentAnimator> ? "ContentAnimator" : "Ondrix.ContentAnimator";
    return Spawn(type +
                 ": {clips: {Effect: slide, OnClick: slide, NextLevel: slide, Spin: {from: slide, wrap: Loop}}}\n" +
                 others)
        ->template GetComponent<Player>();
  }
};

float PlayedBy(Ref<Component> player) { return player->transform().localPosition().x; }

// Takes both by value, because a reference might be gone by the time the routine resumes. The copy
// of the latch opens the caller's too.
Routine OpenAfter(Routine::Wait wait, Latch done) {
  co_yield std::move(wait);
  done.Open();
}

TEST_F(NamedClipsTest, OnlyTheFrameworksPlayerRestartsAClip) {
  const auto newer = SpawnPlayer<Ondrix::ContentAnimator>();
  const auto older = SpawnPlayer<ContentAnimator>();
  // Each round lasts a quarter of a second. The newer player starts over in the second and ends at
  // 0.25, while the older one goes on to 0.5, undisturbed by the unknown name.
  for (int round = 0; round < 2; ++round) {
    newer->Play("Effect");
    older->Play("Effect");
    older->Play("Unknown");
    Step(15);
  }
  EXPECT_NEAR(PlayedBy(newer), 0.25f, 1e-3f);
  EXPECT_NEAR(PlayedBy(older), 0.5f, 1e-3f);
  older->RewindAndPlay("Effect");
  Step(6);
  EXPECT_NEAR(PlayedBy(older), 0.1f, 1e-3f);

  // Both rewinds set the pose at once, without waiting for a frame, and leave the clip stopped.
  newer->RewindEnd("Effect");
  EXPECT_EQ(PlayedBy(newer), 1);
  newer->Rewind("Effect");
  EXPECT_EQ(PlayedBy(newer), 0);
  EXPECT_FALSE(newer->IsPlaying());
}

TEST_F(NamedClipsTest, AWaitLastsAsLongAsItsClipButTheFirstNextLevelIsSkipped) {
  const auto player = SpawnPlayer<Ondrix::ContentAnimator>();
  EXPECT_FALSE(player->PlayAndWait("Unknown"));
  // The first request for NextLevel gives no wait and plays nothing. The next one plays the clip,
  // and its wait ends between 0.9 and 1.1 seconds.
  EXPECT_FALSE(player->PlayAndWait("NextLevel"));
  EXPECT_FALSE(player->IsPlaying());

  Latch done;
  player->StartRoutine(OpenAfter(player->PlayAndWait("NextLevel"), done));
  StepSeconds(0.9f);
  EXPECT_FALSE(done.isOpen());
  StepSeconds(0.2f);
  EXPECT_TRUE(done.isOpen());
}

TEST_F(NamedClipsTest, IgnoringTheTimeScale) {
  const auto newer = SpawnPlayer<Ondrix::ContentAnimator>();
  const auto older = SpawnPlayer<ContentAnimator>();
  newer->ignoreTimeScale = older->ignoreTimeScale = true;
  // Thirty frames play half a second at full speed. The newer player reaches that at each scale,
  // but the older one ignores the scale only when it is 0: at 0.5 it plays just 0.25.
  for (const auto& [scale, olderPlayed] : {std::pair{0.0f, 0.5f}, {0.5f, 0.25f}, {1.0f, 0.5f}}) {
    time::set_scale(scale);
    newer->Play("Effect");
    // Play would let the older player go on from where it was, so it is rewound for each scale.
    older->RewindAndPlay("Effect");
    Step(30);
    EXPECT_NEAR(PlayedBy(newer), 0.5f, 1e-3f) << scale;
    EXPECT_NEAR(PlayedBy(older), olderPlayed, 1e-3f) << scale;
  }
}

TEST_F(NamedClipsTest, ALoopCompletesItsCycleBeforeTheNextClip) {
  const auto player = SpawnPlayer<ContentAnimator>();
  player->Play("Spin");
  StepSeconds(1.5f);
  // At 1.5 seconds the loop is halfway through its second cycle. It is still turning 0.4 seconds
  // later, ends its cycle at 2 seconds, and Effect follows.
  player->Complete("Spin");
  player->CompleteAndPlay("Effect");
  StepSeconds(0.4f);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  StepSeconds(0.2f);
  EXPECT_TRUE(player->IsPlaying("Effect"));
  EXPECT_EQ(player->currentClip(), "");
}

TEST_F(NamedClipsTest, AnEffectStartsAtItsOriginAndGoesAfterItsClipAndDelay) {
  const auto effect =
      SpawnPlayer<ContentAnimator>("AnimationEffect: {aniAfterDelay: 0.5}\nscale: 3")->GetComponent<AnimationEffect>();
  // The record asked for a scale of 3, but the effect has already put its object back to 1.
  EXPECT_EQ(effect->transform().localScale().x, 1);
  Object listener;
  std::string calls;
  effect->onReach.Add(&listener, [&] { calls += "reach "; });
  effect->OnBeforeKill.Add(&listener, [&] { calls += "kill"; });
  effect->Play();

  // The clip ends after 1 second and the delay after 1.5, so the checks at 0.9, 1.4 and 1.6
  // seconds fall before, between and after the two calls.
  StepSeconds(0.9f);
  EXPECT_EQ(calls, "");
  StepSeconds(0.5f);
  EXPECT_EQ(calls, "reach ");
  StepSeconds(0.2f);
  EXPECT_EQ(calls, "reach kill");
  // The reference turns false once the effect has been destroyed.
  EXPECT_FALSE(effect);
}

TEST_F(NamedClipsTest, ABinderAnswersOnlyTheClicksThatTheLockAdmits) {
  const auto player = SpawnPlayer<Ondrix::ContentAnimator>("Button: {}\nButtonBinder: {contextTag: {ID: Buy}}");
  int clicks = 0;
  player->GetComponent<Ondrix::ButtonBinder>()->onClick.Add(player.get(), [&] { ++clicks; });
  // Stops the clip first, so that one left from an earlier click is not counted. The event and the
  // OnClick clip must come together or not at all, and the exchange sets the count back for the
  // next call.
  const auto isAnswered = [&] {
    player->Stop("OnClick");
    player->GetComponent<Button>()->Click();
    EXPECT_EQ(clicks, player->IsPlaying() ? 1 : 0);
    return std::exchange(clicks, 0) > 0;
  };

  EXPECT_TRUE(isAnswered());
  // One pass key is enough to shut out the tags that have none, so Buy is refused until its own
  // key is added.
  InputLock::AddPassKey("Sell");
  EXPECT_FALSE(isAnswered());
  InputLock::AddPassKey("Buy");
  EXPECT_TRUE(isAnswered());
  // This lock holds even against a pass key added after it, until Unlock.
  InputLock::LockEverything();
  InputLock::AddPassKey("Buy");
  EXPECT_FALSE(isAnswered());
  InputLock::Unlock();
  EXPECT_TRUE(isAnswered());
}

}  // namespace
