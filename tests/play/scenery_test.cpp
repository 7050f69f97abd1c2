/*
 * Plays the shipped scenes and samples their live transforms to check that the scenery moves as it
 * should. A test goes to the menu, picks a mode there if it needs one, and then starts a run if
 * what it looks at belongs to one. Pieces of scenery are found by component type, some by object
 * name too, and read between explicit steps or strikes, which move the game on from one sample to
 * the next.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/scenery/authoring.h"
#include "game/gameplay/scenery/auto_spawn_item.h"
#include "game/gameplay/scenery/motion.h"
#include "game/gameplay/scenery/my_grid.h"
#include "game/gameplay/scenery/random_move.h"
#include "game/gameplay/scenery/variety.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/spline/spline_follower.h"
#include "tests/play/game_play_test.h"
#include "tests/support/near.h"

namespace {

using test::IsNear;
using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;

class ShippedScenery : public test::GamePlayTest {
 protected:
  // From the menu of the first mode, by the arrow key and the buy button.
  void ChooseMode(const std::string& name) {
    // The gifts come first, so that the purchase below does not depend on what a new profile
    // holds. The name must be one that the arrow key can reach, as the search for it has no limit
    // of its own.
    for (const char* command : {"give 0 9999", "give 1 9999", "give 2 9999"}) Do(command);
    while (Get("LevelAssistant.curMode") != name) PressKey("Right");
    Tap("LevelAssistant.buyModeBtn");
    AwaitPage("Menu");
  }

  template <class T>
  Ref<T> Named(const std::string& name) {
    for (const Ref<T>& component : platform::scene::FindComponents<T>()) {
      if (component->object().name == name) return component;
    }
    // A fatal assertion cannot be used in a function that returns a value. The caller gets an
    // empty reference along with this failure.
    ADD_FAILURE() << "no " << name;
    return {};
  }

  // Where the wanderer has been, sampled every half second.
  std::set<std::pair<float, float>> Wandering(const Transform& wanderer, float seconds) {
    // A set, so that its size counts different places: something that stands still yields one
    // entry however long it is watched.
    std::set<std::pair<float, float>> places;
    for (float time = 0; time < seconds; time += 0.5f) {
      const Vector3 place = wanderer.localPosition();
      EXPECT_EQ(place.z, 0);
      places.emplace(place.x, place.y);
      StepSeconds(0.5f);
    }
    return places;
  }
};

TEST_F(ShippedScenery, MenuCloudsWanderWithinTheirBoundsAndKeepOnThroughARun) {
  LaunchToMenu();
  const Ref<RandomMove> clouds = Named<RandomMove>("Clouds");
  // The eases that overshoot go a tenth of the way beyond.
  const auto within = [](Vector2 bounds) {
    // Here x is the lower bound and y the upper. Bounds of -10 and 10 give a slack of 2.2, so
    // -12.2 to 12.2 passes.
    const float slack = (bounds.y - bounds.x) * 0.11f;
    return AllOf(Ge(bounds.x - slack), Le(bounds.y + slack));
  };
  const auto inBounds = [&](const std::set<std::pair<float, float>>& places) {
    for (const auto& [x, y] : places) {
      EXPECT_THAT(x, within(clouds->limitX));
      EXPECT_THAT(y, within(clouds->limitY));
    }
  };
  const auto onTheMenu = Wandering(clouds->transform(), 12);
  // Twelve seconds give 24 samples, of which at least seven must differ.
  EXPECT_GT(onTheMenu.size(), 6u);
  inBounds(onTheMenu);

  StartRun();
  const auto inARun = Wandering(clouds->transform(), 12);
  EXPECT_GT(inARun.size(), 6u);
  inBounds(inARun);
}

TEST_F(ShippedScenery, RoadsideWindmillsTurnToTheWindAndSomePondsHaveSomeoneIn) {
  LaunchToMenu();
  StartRun();
  // Windmills are rare, so the road is looked at as it goes by.
  std::set<const SceneObject*> windmills;
  while (line() < 150) {
    PlayToLine(line() + 5);
    for (const Ref<TransformContrainLookUp>& head : platform::scene::FindComponents<TransformContrainLookUp>()) {
      EXPECT_THAT(head->transform().forward(), IsNear(-kForward, 0.01f));
      // Kept by address, so a windmill that is still there five lines further on counts once.
      windmills.insert(&head->object());
    }
  }
  EXPECT_GT(windmills.size(), 1u);

  std::multiset<std::string> visitors;
  for (const Ref<RandomSpawnCharacter>& pond : platform::scene::FindComponents<RandomSpawnCharacter>()) {
    const auto& inPond = pond->parent->children();
    ASSERT_LE(inPond.size(), 1u);
    // An empty pond enters as an empty name. With three ponds of which one is occupied, the size
    // is 3 and the count of empty names 2, which leaves 1 below.
    visitors.insert(inPond.empty() ? "" : inPond[0]->name());
  }
  EXPECT_GT(visitors.size() - visitors.count(""), 0u) << "no pond has anyone in";
}

TEST_F(ShippedScenery, DungeonPropsTakeAnotherSpotAlongTheWallWhenTheirPlaceComesRound) {
  LaunchToMenu();
  ChooseMode("Dungeon");
  StartRun();

  const auto spotOf = [](const MyGrid& row) { return row.transform().Find("Props")->localPosition().x; };
  std::set<float> spots;
  int moves = 0;
  for (int line = 0; line < 40; ++line) {
    std::vector<std::pair<Ref<MyGrid>, float>> before;
    for (const Ref<MyGrid>& row : platform::scene::FindComponents<MyGrid>()) {
      EXPECT_THAT(spotOf(*row), AnyOf(-4.5f, 0.0f, 4.5f));
      spots.insert(spotOf(*row));
      // The row itself is kept with its spot, so that the comparison after the strike is with the
      // same object and counts real moves.
      before.emplace_back(row, spotOf(*row));
    }
    StrikeSafely();
    for (const auto& [row, spot] : before) moves += spotOf(*row) != spot ? 1 : 0;
  }
  EXPECT_EQ(spots.size(), 3u);
  EXPECT_GT(moves, 10);
}

TEST_F(ShippedScenery, TheTowerTurnsUnderFlagsThatStreamOneWayAndABalloonThatTakesBothLoops) {
  LaunchToMenu();
  ChooseMode("Tower");

  const Ref<AutoSpawnItem> flags = Named<AutoSpawnItem>("Flags");
  ASSERT_EQ(flags->transform().children().size(), 6u);
  std::set<int> bearings;
  for (const Ref<Transform>& flag : flags->transform().children()) {
    // Doubled, because the bearings lie on half degrees: 37.5 becomes 75, and the 60 degrees
    // between neighbours become 120.
    bearings.insert(static_cast<int>(std::lround(flag->localEulerAngles().y * 2)));
  }
  EXPECT_EQ(bearings, (std::set<int>{75, 195, 315, 435, 555, 675}));

  const Transform& clouds = Named<MakeCurveTrans>("Clouds")->transform();
  std::vector<float> heights;
  for (const Ref<Transform>& bank : clouds.children()) heights.push_back(bank->localPosition().y);
  EXPECT_THAT(heights, testing::ElementsAre(0, testing::Gt(3), testing::Gt(10)));
  // The matchers above would let the third bank hang below the second, such as 12 and then 11;
  // this does not.
  EXPECT_TRUE(std::ranges::is_sorted(heights));

  StartRun();
  const Transform& ring = *LevelManager::current->root->parent();
  const float startBearing = ring.eulerAngles().y;
  PlayToLine(5);
  EXPECT_GT(std::abs(ring.eulerAngles().y - startBearing), 30);
  for (const Ref<FixedRotation>& pole : platform::scene::FindComponents<FixedRotation>()) {
    // A bearing of 60 degrees from the z axis towards x, in world space, which the poles must keep
    // although the ring has turned by more than 30.
    EXPECT_THAT(pole->transform().forward(), IsNear(Vector3(std::sqrt(3.0f) / 2, 0, 0.5f), 0.001f));
  }

  const Ref<SplineFollower> balloon = Named<SplineFollower>("Balloon");
  std::set<std::string> loops;
  for (int second = 0; second < 90 && loops.size() < 2; ++second) {
    // The parent of the point that the balloon follows tells which loop it is on. The wait ends
    // early once two have been seen.
    loops.insert(balloon->point->transform().parent()->name());
    StepSeconds(1);
  }
  EXPECT_EQ(loops, (std::set<std::string>{"Low", "Round"}));
}

TEST_F(ShippedScenery, TheMarshSunClimbsAndSinksBackToWhereItStarted) {
  LaunchToMenu();
  ChooseMode("ZigZagB");
  const Transform& sun = Named<Rulemovement>("Sun")->transform();
  const Vector3 start = Named<Rulemovement>("Sun")->oldPostion;
  float highest = 0;
  // Starts above any height expected here, so that the first sample replaces it.
  float lowest = 100;
  for (int frame = 0; frame < 60 * 40; frame += 10) {
    const Vector3 offset = sun.position() - start;
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.z, 0);
    highest = std::max(highest, offset.y);
    lowest = std::min(lowest, offset.y);
    Step(10);
  }
  // Samples are ten frames apart and can miss the very top, hence the tolerance.
  EXPECT_NEAR(highest, 9, 0.2f);
  EXPECT_NEAR(lowest, 0, 0.2f);
}

}  // namespace
