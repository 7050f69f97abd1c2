/*
 * Plays real runs to check what surrounds the hero: the marks that presses leave, the boost bars,
 * and the return after a resurrection. The fixture launches with a fixed seed and starts a run, so
 * each test begins where a tap would strike. The tests act through clicks, taps and keys, step the
 * frames, and then compare live scene objects with positions on the screen.
 */
#include <vector>

#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_add_part.h"
#include "game/gameplay/player/player_body.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/slider.h"
#include "tests/play/game_play_test.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using testing::SizeIs;

class HeroPlayTest : public test::GamePlayTest {
 protected:
  void SetUp() override {
    LaunchToMenu({"--seed", "3"});
    StartRun();
  }

  // Where the marks that are showing stand.
  static std::vector<Vector3> Marks() {
    std::vector<Vector3> marks;
    // A child can be inactive, as after its return to the pool, so only active ones count as
    // showing. The result keeps the order of the children, which lets a test read the mark of the
    // second press as the second entry.
    for (const auto& idle : MySpawnPool::Instance()->mTrans->children()) {
      if (idle->name().starts_with("Touch(") && idle->object().activeSelf()) marks.push_back(idle->position());
    }
    return marks;
  }
  static Vector3 Under(Vector2 screen) { return platform::Camera::main()->ScreenPointToRay(screen).origin; }

  void Click(Vector2 at) { Do("click " + std::to_string(at.x) + " " + std::to_string(at.y)); }

  // The two points mirror each other about x = 270, at the same height, so each lies over one of
  // the steering buttons.
  const Vector2 kOverRight{405, 290};
  const Vector2 kOverLeft{135, 290};
  // Between the steering buttons and the status, where no control takes a press.
  const Vector2 kAbove{270, 650};
};

TEST_F(HeroPlayTest, EveryPressOnTheRunsPageLeavesAMarkUnderTheFinger) {
  const Vector2 safe = safeSide() == "Right" ? kOverRight : kOverLeft;
  Click(safe);
  EXPECT_EQ(line(), 1) << "the steering button still strikes";
  ASSERT_THAT(Marks(), SizeIs(1));
  EXPECT_LT(glm::distance(Marks()[0], Under(safe)), 0.01f);

  // This point is over no button, so the line stays at 1. The first mark is still showing, which
  // makes two.
  Click(kAbove);
  EXPECT_EQ(line(), 1);
  ASSERT_THAT(Marks(), SizeIs(2));
  EXPECT_LT(glm::distance(Marks()[1], Under(kAbove)), 0.01f);
  StepSeconds(0.5f);
  EXPECT_THAT(Marks(), SizeIs(0)) << "they return to the pool";

  // A second finger while the first is held leaves none.
  platform::input::PressPointer(kAbove, 0);
  // A frame passes between the presses, so the first finger is already down when the second lands
  // at (120, 710).
  Step();
  platform::input::PressPointer(kAbove + Vector2(-150, 60), 1);
  Step();
  EXPECT_THAT(Marks(), SizeIs(1));
  platform::input::ReleasePointer(kAbove + Vector2(-150, 60), 1);
  platform::input::ReleasePointer(kAbove, 0);
  // Half a second clears the held finger's mark, so that the count after the key press starts from
  // none.
  StepSeconds(0.5f);

  // The keys press the buttons, and touch nothing.
  PressKey(safeSide());
  EXPECT_EQ(line(), 2);
  EXPECT_THAT(Marks(), SizeIs(0));

  // Nothing strikes from here on, so the run ends by itself. The page is still Field at that
  // moment, so the click below tests a lost run and not a window over it.
  ASSERT_TRUE(StepUntil([&] { return !isPlaying(); }));
  ASSERT_EQ(page(), "Field");
  StepSeconds(0.5f);
  Click(kAbove);
  EXPECT_THAT(Marks(), SizeIs(0)) << "once the run is lost";
}

TEST_F(HeroPlayTest, TheBoostBarsHangOverTheHeroWhereverItStands) {
  const Ref<MyPlayer> player = MyPlayer::Instance();
  const auto onScreen = [](Ref<platform::SceneObject> bar) {
    return Vector2(platform::Camera::main()->WorldToScreenPoint(bar->transform().position()));
  };
  const auto hero = [&] {
    // The bars are projected by the main camera and the hero by the level's own, so the two can be
    // compared only as points on the screen.
    return Vector2(LevelManager::current->fieldComera->WorldToScreenPoint(player->pBody->bodyTrans->position()));
  };
  player->SetBoost(FieldBoosItem::BoostType::Shield);
  player->SetBoost(FieldBoosItem::BoostType::PowerUp);
  const Ref<platform::SceneObject> shield = player->shieldBar->object(), power = player->powwerUpBar->object();
  std::vector<float> places;
  // The first two rounds put the hero on opposite sides, so places[1] - places[0] is how far the
  // bar moved to the right.
  for (const char* side : {"#Left", "#Right", "#Left"}) {
    Tap(side);
    Step(12);
    // A little off its feet, for the view's perspective.
    EXPECT_NEAR(onScreen(shield).x, hero().x, 40) << side;
    EXPECT_NEAR(onScreen(power).x, onScreen(shield).x, 8) << side;
    EXPECT_GT(onScreen(shield).y, hero().y + 60) << side;
    EXPECT_GT(onScreen(power).y, onScreen(shield).y + 20) << "one above the other";
    places.push_back(onScreen(shield).x);
  }
  EXPECT_GT(places[1] - places[0], 150) << "it went along with the hero";
  EXPECT_TRUE(shield->activeSelf());
}

// The hero stands whole only once taps strike again, and a tap then does.
TEST_F(HeroPlayTest, AResurrectedHeroShowsWhenItIsWholeAndStrikesRightAway) {
  StrikeSafely();
  RunOutOfTime();
  ASSERT_EQ(page(), "Resurrection");
  Tap("ResurrectionWindow.okBtn");
  ASSERT_TRUE(StepUntil([&] { return testing::Value(Pressables(), testing::Contains("AdClose")); }));
  Tap("#AdClose");
  const int lastLine = line();

  const Ref<PlayerBody> body = MyPlayer::Instance()->pBody;
  const Ref<PlayerAddPart> part = body->lAddPart.front();
  // Read before the wait, while the piece is still away from its place. Without this the check for
  // InitalPos after the loop would also pass for a piece that never moved.
  const Vector3 thrown = part->partTrans->localPosition();
  int hiddenFrames = 0;
  // The body must stay hidden for as long as taps do not strike, so a frame that is playable with
  // no hero in view fails the test.
  while (!body->bodyTrans->object().activeInHierarchy()) {
    ASSERT_FALSE(isPlaying());
    ++hiddenFrames;
    Step();
  }
  EXPECT_GT(hiddenFrames, 120) << "while the pieces gather";
  EXPECT_NE(thrown, part->InitalPos);
  EXPECT_EQ(part->partTrans->localPosition(), part->InitalPos) << "shown whole";

  ASSERT_TRUE(StepUntil([&] { return isPlaying(); }));
  StrikeSafely();
  // With lastLine at 1, the fallen killer makes it 2 and the tap makes it 3.
  EXPECT_EQ(line(), lastLine + 2) << "the killer fell, and the tap struck";
}

}  // namespace
