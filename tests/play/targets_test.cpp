/*
 * Puts single targets on a spot behind the menu and drives them by direct calls through strikes,
 * forced deaths, their return to the pool and their next use. Place does the first use and Reuse
 * each later one. A target gives itself back by clearing isUsed, which AwaitPool waits for, so a
 * test of a second life goes through Place, a death, AwaitPool and Reuse in that order. What is
 * drawn, the armour, the bodies and the colliders are then compared with the first life, while
 * kills and coins are read from the game's own counters.
 */
#include <algorithm>
#include <cmath>

#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/run/score_manager.h"
#include "game/gameplay/targets/additional_part.h"
#include "game/gameplay/targets/chest_object.h"
#include "game/gameplay/targets/rotate_obstacle.h"
#include "game/meta/windows/cur_mode_coin_collector.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/content/template.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "tests/play/game_play_test.h"

namespace {

using testing::Contains;

// Lies at x 0, so the sign of a piece's x tells to which side it flew.
constexpr Vector3 kPlace{0, 0, 60};

// Shipped targets, placed by hand on the level behind the menu.
class TargetsTest : public test::GamePlayTest {
 protected:
  void SetUp() override { LaunchToMenu(); }

  // Lets one frame pass before it gives the target out, so that tests see it after an update.
  template <class T = Enemy>
  Ref<T> Place(const std::string& name, bool isRight = true) {
    const Ref<T> target = Instantiate(Template::Load("Targets/" + name))->template GetComponent<T>();
    Reuse(*target, isRight);
    Step();
    return target;
  }

  static void Reuse(FieldObject& target, bool isRight = true) {
    target.isUsed = true;
    target.SetInital(kPlace, isRight);
  }

  // Waits at most 200 frames. A failure here leaves only this helper, and the calling test runs
  // on.
  void AwaitPool(Ref<FieldObject> target) {
    ASSERT_TRUE(StepUntil([&] { return !target->isUsed; }, 200));
    EXPECT_FALSE(target->object().activeSelf());
  }
};

// The paths of the meshes that are drawn.
std::vector<std::string> Drawn(FieldObject& target) {
  std::vector<std::string> paths;
  for (const Ref<MeshRenderer>& mesh : target.object().GetComponentsInChildren<MeshRenderer>()) {
    const std::string path = mesh->object().Path();
    // Hidden meshes are left out. The target's own path is cut off, which leaves the path of the
    // part within it.
    if (mesh->isActiveAndEnabled()) paths.push_back(path.substr(target.object().Path().size()));
  }
  // Sorted so that two lists are equal whenever the same parts are drawn, in whatever order they
  // were found.
  std::ranges::sort(paths);
  return paths;
}

// How far a box reaches to one side, -1 or 1.
float Reach(const Collider& box, float side) {
  const Transform& pose = box.transform();
  // The x parts of the three axes tell how much of each half size points along x. A box of half
  // size (4, 1, 1) at x -10 reaches 10 + 4 = 14 to side -1. Turned by 90 degrees about z, its
  // second half size lies along x and it reaches 10 + 1 = 11. The box is taken to be centred on
  // its transform.
  const Vector3 axesAlongX(pose.right().x, pose.up().x, pose.forward().x);
  return side * pose.position().x + glm::dot(glm::abs(axesAlongX), box.geometry().halfSize);
}

TEST_F(TargetsTest, EachPieceOfArmourTakesAStrikeAndOnlyTheKillCounts) {
  const Ref<Enemy> king = Place("OrcKing");
  Events();

  for (const Ref<AdditionalPart>& armour : king->lAddionalPart) {
    EXPECT_TRUE(armour->rig->isKinematic());
    // Hit gives false while armour takes the strike. Its argument sets the side to which pieces
    // fly: false sends them to negative x, and true, in the kill below, to positive x.
    EXPECT_FALSE(king->Hit(false));
    Step(20);
    EXPECT_LT(armour->partTrans->position().x, -3);
  }
  EXPECT_THAT(Events(), Contains("sound:Hit"));
  EXPECT_EQ(ScoreManager::GetKillCount(FieldObjectType::OrcKing), 0);

  king->isBonusCoin = false;
  EXPECT_TRUE(king->Hit(true));
  Step(60);
  EXPECT_EQ(ScoreManager::GetKillCount(FieldObjectType::OrcKing), 1);
  EXPECT_THAT(Events(), Contains("sound:OrcDie"));
  for (const Ref<RigidBody>& piece : king->allRig) EXPECT_GT(piece->transform().position().x, 0) << piece->name();
  EXPECT_FALSE(king->warningMark->GetComponent<Renderer>()->enabled());
  EXPECT_FALSE(king->shadow->activeSelf());
  // After 60 frames the dead king is still in use, so the pieces had time to fly before the pool
  // takes it.
  EXPECT_TRUE(king->isUsed);
}

TEST_F(TargetsTest, AMonsterAndItsWarningPointToTheDeadlySide) {
  for (const bool isRight : {true, false}) {
    const float side = isRight ? 1 : -1;
    const Ref<Enemy> monster = Place("Skeletion", isRight);
    EXPECT_EQ(monster->isRightDirection, isRight);
    // The two angles mirror each other: 240 is 360 - 120.
    EXPECT_NEAR(monster->bodyRotationRoot->eulerAngles().y, isRight ? 120 : 240, 0.01f);
    EXPECT_NEAR(monster->warningMark->forward().x, side, 0.01f);
  }
}

TEST_F(TargetsTest, EveryTargetComesBackWholeAfterEitherDeath) {
  for (const char* name :
       {"Box", "Dummy_3", "Dummy_Axe3", "Frankenstein", "FrankensteinKing", "Robot", "RobotKing", "Orc", "OrcKing",
        "Skeletion", "SkeletionKing", "Tree", "TreeKing", "Frog", "FrogKing", "Wolf", "WolfKing"}) {
    SCOPED_TRACE(name);
    const Ref<Enemy> target = Place(name);
    target->isBonusCoin = false;
    // The look and the armour of the first use are the measure for both later ones.
    const std::vector<std::string> whole = Drawn(*target);
    const int armour = target->HP();
    EXPECT_LE(whole.size(), 9);

    for (const bool isForced : {true, false}) {
      // The forced death fells the target in one call. The other strikes it once a frame until Hit
      // gives true, so that armour comes off piece by piece.
      if (isForced) target->ForceDie(true);
      while (!isForced && !target->Hit(true)) Step();
      AwaitPool(target);
      Reuse(*target);
      Step(5);

      EXPECT_EQ(Drawn(*target), whole);
      EXPECT_EQ(target->HP(), armour);
      // Hidden bodies are included, since a piece that is not drawn could also have been left far
      // away or still moving.
      for (const Ref<RigidBody>& piece : target->object().GetComponentsInChildren<RigidBody>(Inactive::Include)) {
        EXPECT_TRUE(piece->isKinematic()) << piece->name();
        EXPECT_LT(std::abs(piece->transform().position().x), 5) << piece->name();
      }
    }
    // One for each of the two deaths, so a forced death counts as a kill too. The count is kept by
    // type, so the other targets in the list do not add to it.
    EXPECT_EQ(ScoreManager::GetKillCount(target->oType), 2);
  }
}

TEST_F(TargetsTest, ArmourThatWasStillFlyingStaysOnAfterAQuickReuse) {
  const Ref<Enemy> king = Place("SkeletionKing");
  const std::vector<std::string> whole = Drawn(*king);
  // Half a second sends the king to the pool while its armour is still in flight. The 2.5 seconds
  // after its reuse give whatever the first death left pending time to act on the new life.
  king->disableDelayTime = 0.5f;
  king->ForceDie(true);
  AwaitPool(king);
  Reuse(*king);
  StepSeconds(2.5f);

  EXPECT_EQ(Drawn(*king), whole);
}

TEST_F(TargetsTest, OnlyAStrikeDropsTheBonusCoin) {
  StartRun();
  // The forced death goes first because the count runs on from one box to the next: it is still 0
  // after that death and becomes 5 with the big coin of the strike.
  for (const bool isForced : {true, false}) {
    const Ref<Enemy> box = Place("Box");
    box->bonusProb = 2;
    box->isBigCoin = true;
    if (isForced) {
      box->ForceDie(true);
    } else {
      box->Hit(true);
    }
    StepSeconds(2.5f);
    EXPECT_EQ(CurModeCoinCollector::Instance()->collectCount, isForced ? 0 : 5);
  }
}

TEST_F(TargetsTest, AChestOpensAtOnceAndIsClosedAgainThreeSecondsLater) {
  const Ref<ChestObject> chest = Place<ChestObject>("Chest");
  const Ref<Transform> lid = chest->transform().Find("Whole/Lid");

  EXPECT_TRUE(chest->Hit(true));
  EXPECT_EQ(ScoreManager::GetKillCount(FieldObjectType::Chest), 1);
  // Stops just short of the three seconds, while the chest is open and still in use.
  StepSeconds(2.9f);
  EXPECT_THAT(Events(), Contains("sound:ChestOpen"));
  // The lid's up vector has a y of 0.5 at a tilt of 60 degrees, so less means that it has swung
  // further than that.
  EXPECT_LT(lid->up().y, 0.5f);
  EXPECT_TRUE(chest->isUsed);

  AwaitPool(chest);
  Reuse(*chest);
  Step();
  EXPECT_NEAR(lid->up().y, 1, 0.001f);
  EXPECT_NEAR(lid->worldScale().y, 1, 0.001f);
}

TEST_F(TargetsTest, TheObstacleSpeedsUpWithTheLineAndIsHarmlessOnceDead) {
  // The index is set before the target is placed. At 5000 the speed has reached its maximum, and
  // at 0, further down, it is the minimum.
  LevelManager::current->set_spawnObjectIndex(5000);
  const Ref<RotateObstacle> dummy = Place<RotateObstacle>("Dummy_3");
  EXPECT_FLOAT_EQ(dummy->rotateAni->state(dummy->aniClip).speed, dummy->maxSpeed);

  dummy->ForceDie(true);
  // No frame passes between the death and this check, so the arm is harmless from the very call
  // that kills.
  EXPECT_FALSE(dummy->damageCol->enabled());
  AwaitPool(dummy);

  LevelManager::current->set_spawnObjectIndex(0);
  Reuse(*dummy);
  Step(40);
  EXPECT_TRUE(dummy->damageCol->isActiveAndEnabled());
  EXPECT_FLOAT_EQ(dummy->rotateAni->state(dummy->aniClip).speed, dummy->minSpeed);
  // An arm this far from the middle shows that the swing plays again after the reuse.
  EXPECT_GT(std::abs(dummy->damageCol->transform().position().x), 5);
}

TEST_F(TargetsTest, AtTopSpeedEachObstacleStrikesBothPlacesButSparesTheSafeOneLongEnough) {
  // The hero stands 15 from the middle, at x -15 after a press of Left, so his near side is a
  // little closer in.
  constexpr float kHeroNearSide = 12.5f;
  constexpr int kClearFrames = 18;
  LevelManager::current->set_spawnObjectIndex(5000);

  for (const char* name : {"Dummy_3", "Dummy_Axe3"}) {
    SCOPED_TRACE(name);
    const Ref<RotateObstacle> obstacle = Place<RotateObstacle>(name);
    EXPECT_GT(obstacle->HP(), 0) << "only a target that survives a strike is there when its arm comes down";
    const Ref<Collider> blow = obstacle->damageCol;

    for (const float side : {1.0f, -1.0f}) {
      // Starts this far back so that an arm already over this side at the beginning does not fail:
      // at frame 100 the gap is 100 + 18 = 118.
      int lastSafeFrame = -kClearFrames;
      bool hasStruck = false;
      for (const int end = frame() + 300; frame() < end; Step()) {
        // The angle runs from 0 to 360, so above 180 the arm leans one way and up to 180 the
        // other. This decides which side counts as safe.
        const float safeSide = blow->transform().eulerAngles().z > 180 ? 1 : -1;
        if (safeSide == side) lastSafeFrame = frame();
        if (Reach(*blow, side) < kHeroNearSide) continue;
        // A hero on this side needs time to leave once it is no longer safe. If it was last safe
        // at frame 200, an arm that arrives at 218 fails and one at 219 passes. An arm that
        // reaches a side still counted as safe gives 0 and fails as well.
        ASSERT_GT(frame() - lastSafeFrame, kClearFrames);
        // Reaching far enough to the side is no blow while the arm is high, so it must also have
        // come below 12.
        hasStruck = hasStruck || blow->transform().position().y < 12;
      }
      EXPECT_TRUE(hasStruck) << side;
    }
  }
}

TEST_F(TargetsTest, AddRigidbodyMakesEveryMeshOnePiece) {
  const Ref<Enemy> orc = Instantiate(Template::Load("Targets/Orc"))->GetComponent<Enemy>();
  // Cleared so that the last check shows AddRigidbody finding the animator again.
  orc->animator = {};
  orc->AddRigidbody();

  // Three equal counts: as many bodies and colliders as meshes, so no part is left out or given
  // two.
  EXPECT_EQ(orc->allRig.size(), orc->object().GetComponentsInChildren<MeshRenderer>().size());
  EXPECT_EQ(orc->object().GetComponentsInChildren<RigidBody>().size(), orc->allRig.size());
  EXPECT_EQ(orc->object().GetComponentsInChildren<Collider>().size(), orc->allRig.size());
  EXPECT_TRUE(orc->allRig.front()->isKinematic());
  EXPECT_EQ(orc->animator->name(), "Figure");
}

}  // namespace
