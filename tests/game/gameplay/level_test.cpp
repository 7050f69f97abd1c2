/*
 * Builds levels from short YAML and checks where targets, player, coins, ground and scenery are
 * placed, how instances are reused, and how button presses turn into hits and new lines. SetUp
 * prepares the templates, a playing session and the player before a level is loaded. Load lays a
 * test's fields over the plain level; from there a test goes on with Press, which plays a button,
 * or BuildLine, which skips the hits. In the plain level the lines lie 15 units apart along z and
 * the player moves forward, while in the two place variants the targets come to the player.
 */
#include <map>
#include <set>

#include "game/gameplay/cameras/camera_rigs.h"
#include "game/gameplay/level/place_level.h"
#include "game/gameplay/pickups/coin_item.h"
#include "game/gameplay/pickups/field_item.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/targets/field_object.h"
#include "platform/content/type_table.h"
#include "platform/physics/rigid_body.h"
#include "tests/game/game_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using ButtonType = ButtonController::ButtonType;

// A target that is free again the moment it dies.
class Peg : public FieldObject {
 public:
  // Makes armour a content field, so that templates such as Knight can set it.
  static void Describe(Type<Peg>& type) { type.Base<FieldObject>().Field("armour", &Peg::armour); }

  int armour = 0;

  int GetAddPlayTime() const override { return 1; }
  int GetHP() const override { return armour - hits_; }
  void SetAllPartVisible(bool) override {}
  void ForceDie(bool isRight) override { DieAni(isRight); }
  void DieAni(bool) override { isUsed = false; }
  // A target takes one hit more than its armour. With armour 1 the first hit compares 0 with 1 and
  // leaves it alive; the second compares 1 with 1 and kills it. The result is true once the target
  // is free.
  bool Hit(bool isRight) override {
    if (hits_++ == armour) DieAni(isRight);
    return !isUsed;
  }
  void SetInital(Vector3 position, bool isRight) override {
    // Instances are reused, so old hits must go. A Knight that died with hits_ at 2 would
    // otherwise never match its armour of 1 in Hit again.
    hits_ = 0;
    isRightDirection = isRight;
    bodyTrans->set_position(position);
  }

 private:
  int hits_ = 0;
};

// Crates only, without enemies or coins, so that a test names just the fields it is about.
constexpr const char* kPlainLevel = R"(
LevelManager:
  root: Field
  camFollowTrans: Anchor
  goEffect: EffectCamera
  lobjectInfo: [{template: Crate}]
  coinInfo: {coinProb: 0, smallCoin: Pickups/Coin, bigCoin: Pickups/BigCoin}
  groundTemplate: [Prop]
  lBackground: [{template: Prop}]
children: [{name: Field}, {name: Anchor}, {from: Levels/Cameras}]
)";

// The effect, bar and camera fields share one object, which has a Slider for the bars. The tests
// look only at the body and its figure.
constexpr const char* kPlayer = R"(
MyPlayer: {enabled: false, effectRoot: Any, powerUpEffect: Any, shieldEffect: Any, startEffect: Any,
           powwerUpBar: Any, shieldBar: Any, camFollowRoot: Any}
children:
  - {name: Any, Slider: {}}
  - name: Body
    PlayerBody: {mTrans: ., bodyTrans: ./Figure, bodyRotationRoot: ./Figure}
    children: [{name: Figure}]
)";

class LevelTest : public test::GameTest {
 protected:
  // The type has to be known to the engine before templates that name Peg are loaded.
  void Configure(EngineOptions& options, TypeTable& types) override {
    GameTest::Configure(options, types);
    types.Add<Peg>("Peg");
  }

  void SetUp() override {
    GameTest::SetUp();
    WriteContent("templates/Plain.yaml", kPlainLevel);
    WriteContent("templates/Prop.yaml", "name: Prop");
    WriteContent("templates/Crate.yaml", "Peg: {}");
    WriteContent("templates/Knight.yaml", "Peg: {armour: 1}");
    WriteContent("templates/Monster.yaml", "Peg: {isDirectionType: true}");
    Spawn("{Project: {}, SessionAssistant: {}}");
    body = Spawn(kPlayer)->GetComponentInChildren<PlayerBody>();
    SessionAssistant::Instance()->set_mode(SessionAssistant::Mode::Playing);
    MyPlayer::Instance()->pBody = body;
  }

  // Fields in the overrides replace those of the plain level and the others stay. The place
  // variants swap in another component for LevelManager, which is still found here as a
  // LevelManager.
  void Load(const std::string& overrides) {
    level = Spawn("from: Plain\n" + overrides)->GetComponent<LevelManager>();
    level->Initalize({});
    Step();
  }

  void Press(ButtonType type = ButtonType::Straight) { ButtonController::OnButtonClicked(type); }
  // Kills the target whatever its armour and moves on, without a button press.
  void BuildLine() {
    level->curtarget->ForceDie(true);
    level->SetNextLine();
  }
  Vector3 target() const { return level->curtarget->bodyTrans->position(); }
  Vector3 hero() const { return body->bodyTrans->position(); }

  // What stands under the root and is shown.
  std::vector<Vector3> Placed(const std::string& name) const {
    std::vector<Vector3> positions;
    for (const Ref<Transform>& child : level->root->children()) {
      if (child->name() == name && child->object().activeSelf()) positions.push_back(child->position());
    }
    return positions;
  }

  Ref<LevelManager> level;
  Ref<PlayerBody> body;
};

// Compares by distance, so that rounding in the positions does not matter.
MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, Vector3(x, y, z)) < 0.01f; }

TEST_F(LevelTest, StartsWithObjectsThenFillsTheQueue) {
  Load("LevelManager: {enemyProb: {probeCurve: 1}, lEnemyInfo: [{template: Monster}], coinInfo: {coinProb: 1}}");

  // Ten lines exist at the start: the current target and the nine that wait.
  EXPECT_EQ(level->spawnObjectIndex(), 10);
  EXPECT_THAT(target(), IsAt(0, 0, 15));
  EXPECT_THAT(hero(), IsAt(15, 0, 15));
  ASSERT_EQ(level->lSpawnedFieldObject.size(), 9);
  for (int line = 1; const Ref<FieldObject>& waiting : level->lSpawnedFieldObject) {
    EXPECT_EQ(waiting->name(), line < 5 ? "Crate" : "Monster");
    EXPECT_THAT(waiting->bodyTrans->position(), IsAt(0, 0, 15 * ++line));
  }
  // Even with a coinProb of 1 the lines built at the start carry no pickup.
  EXPECT_TRUE(level->lSpawnFieldItems.empty());
}

TEST_F(LevelTest, KindsJoinAtTheirLineAndOnlyObjectsFollowTheirCurves) {
  Load(R"(
LevelManager:
  enemyProb: {maxCurveIndex: 100, probeCurve: {shape: Step, keys: [[0, -1], [0.595, 1]]}}
  lobjectInfo:
    - {template: Crate, probeCurve: -1}
    - {template: Knight, firstSpawnLineIndex: 20, maxCurveIndex: 100, canContinueSpawn: false,
       probeCurve: {shape: Step, keys: [[0, 1], [0.395, -1]]}}
  lEnemyInfo:
    - {template: Knight, firstSpawnLineIndex: 500, probeCurve: 1}
    - {template: Monster, probeCurve: -1}
    - {template: Crate, maxCurveIndex: 10, probeCurve: [[0, -1], [1, 1]]}
)");
  for (int line = 0; line < 80; ++line, BuildLine()) {
    const bool isKnight = line >= 20 && line < 40 && line % 2 == 0;
    EXPECT_EQ(level->curtarget->name(), line >= 60 ? "Monster" : isKnight ? "Knight" : "Crate") << line;
  }
}

TEST_F(LevelTest, TheLineWandersWithinItsBoundsAndFacingsFlip) {
  Load(R"(
LevelManager:
  lobjectInfo: [{template: Monster}]
  fieldObjectRandomPosValue: {probeCurve: 1}
  changeDirectionProb: {probeCurve: 1}
)");
  std::set<float> xs;
  for (int line = 0; line < 200; ++line) {
    const float x = target().x;
    xs.insert(x);
    // A probability of 1 flips the facing at every line, so even lines face right.
    EXPECT_EQ(level->curtarget->isRightDirection, line % 2 == 0);
    BuildLine();
    EXPECT_LE(std::abs(target().x - x), 10);
  }
  // The set is sorted, so its ends are the extremes. Both bounds have to be reached exactly, and
  // not passed.
  EXPECT_EQ(*xs.begin(), -15);
  EXPECT_EQ(*xs.rbegin(), 15);
}

TEST_F(LevelTest, EverythingIsRecycledBehindThePlayer) {
  WriteContent("templates/Hedge.yaml", "name: Hedge");
  Load("LevelManager: {lBackground: [{template: Hedge, size: 3}], coinInfo: {coinProb: 1, bigCoinProb: 0}}");
  while (level->spawnObjectIndex() < 300) BuildLine();

  // About 300 lines were built, but the shown crates still number only the current one and the
  // nine waiting.
  EXPECT_EQ(Placed("Crate").size(), 10);

  std::set<float> tiles;
  for (const Vector3& tile : Placed("Prop")) tiles.insert(tile.z);
  // Collecting z values counts each row of ground once: rows 286 to 299 make 14.
  EXPECT_EQ(tiles.size(), 14);
  EXPECT_EQ(*tiles.begin(), 15 * 286);
  EXPECT_EQ(*tiles.rbegin(), 15 * 299);

  EXPECT_EQ(level->lSpawnFieldItems.size(), 20);
  for (const Ref<FieldItem>& coin : level->lSpawnFieldItems) {
    EXPECT_GE(coin->spawnedLineIndex, 280);
    EXPECT_THAT(glm::abs(coin->transform().position()), IsAt(15, 0, 15 * (coin->spawnedLineIndex + 1)));
  }

  const std::vector<Vector3> hedges = Placed("Hedge");
  EXPECT_GE(hedges.size(), 8);
  // Counts the instances made, shown or not, so growth with the length of the run would fail here.
  EXPECT_LE(level->lBackground[0].lSpawned.size(), 14);
  for (const Vector3& hedge : hedges) {
    EXPECT_NEAR(std::abs(hedge.x), 31, 1);
    EXPECT_GT(hedge.z, 15 * 277);
    // Neighbours on the same side must be at least 60 units apart. Each hedge also matches itself,
    // which is why the expected count is 1 and not 0.
    const auto crowds = [&](Vector3 other) { return other.x * hedge.x > 0 && std::abs(other.z - hedge.z) < 60; };
    EXPECT_EQ(std::ranges::count_if(hedges, crowds), 1);
  }
}

// A coin or a dying target may still be on screen, or referred to, long after it was freed: pools never shrink.
TEST_F(LevelTest, PoolsKeepEveryInstanceForTheWholeRun) {
  Load("LevelManager: {coinInfo: {coinProb: 1, bigCoinProb: 0}}");
  while (level->spawnObjectIndex() < 300) BuildLine();
  const std::vector<Ref<CoinItem>> busy = level->coinInfo.lSpawned;
  const std::vector<Ref<FieldItem>> placed = level->lSpawnFieldItems;
  ASSERT_EQ(busy.size(), 20);

  // With far fewer coins needed over the next 2500 lines, a pool that dropped idle instances would
  // show it.
  level->coinInfo.coinProb = 0.1f;
  while (level->spawnObjectIndex() < 2800) BuildLine();
  Step();
  EXPECT_EQ(level->coinInfo.lSpawned, busy);
  EXPECT_EQ(level->lSpawnFieldItems, placed);
  EXPECT_TRUE(std::ranges::all_of(busy, [](const Ref<CoinItem>& coin) { return bool(coin); }));
}

TEST_F(LevelTest, ButtonsChooseTheSideAndOnlyKillsBuildLines) {
  // Knights take two hits, so every second press kills.
  Load("LevelManager: {lobjectInfo: [{template: Knight}]}");
  int kills = 0;
  LevelManager::OnKillMonster.Add(&*level, [&](int units) { kills += units; });

  using enum ButtonType;
  // Each button with the x it leads to: Straight keeps the side, Change swaps it, Left and Right
  // name it.
  const std::pair<ButtonType, int> presses[] = {{Straight, 15}, {Change, -15}, {Straight, -15},
                                                {Change, 15},   {Left, -15},   {Right, 15}};
  for (int count = 0; const auto& [button, x] : presses) {
    Press(button);
    // Evaluated before count grows: presses 0 and 1 both strike at z = 15, and 2 and 3 at z = 30.
    // The player steps forward with the first press on the new target, not with the kill.
    EXPECT_THAT(hero(), IsAt(x, 0, 15 * (count / 2 + 1)));
    EXPECT_EQ(kills, ++count / 2);
    EXPECT_EQ(level->spawnObjectIndex(), 10 + kills);
  }

  SessionAssistant::Instance()->isGameOver = true;
  // Left would bring the player to x = -15, but after the game is over the press is ignored.
  Press(Left);
  EXPECT_THAT(hero(), IsAt(15, 0, 45));
}

TEST_F(LevelTest, APickupWaitsForThePlayerAndForARun) {
  const Ref<FieldItem> coin = Spawn("from: Pickups/Coin")->GetComponent<FieldItem>();
  coin->SetInfo(0);
  // This collider lacks the Player tag, so touching the coin must not collect it.
  Spawn("SphereCollider: {radius: 5}");
  Step(3);
  EXPECT_TRUE(coin->isUsed);

  // Set before the tagged collider appears, so that the run is already over when the two touch.
  SessionAssistant::Instance()->isGameOver = true;
  Spawn("{tag: Player, SphereCollider: {radius: 5}}");
  Step(3);
  EXPECT_TRUE(coin->isUsed);
}

TEST_F(LevelTest, AListWithNoKindForTheFirstLineFailsToLoad) {
  const std::map<std::string, std::string> cases = {
      {"lobjectInfo", "lobjectInfo: [{template: Crate, firstSpawnLineIndex: 1}]"},
      {"lEnemyInfo", "enemyProb: {probeCurve: [[0, 0], [1, 0.5]]}"},
      {"lBackground", "lBackground: []"}};
  for (const auto& [list, fields] : cases) {
    EXPECT_THAT([&] { Load("LevelManager: {" + fields + "}"); }, ThrowsMessage<ContentError>(HasSubstr(list)));
  }
}

struct PlaceCase {
  const char* name;
  const char* yaml;
};

// The test names are made from this output, so a case name has to be unique and consist of letters
// and digits.
void PrintTo(const PlaceCase& each, std::ostream* out) { *out << each.name; }

// Runs each test below on two layouts: a hub of radius 40 that turns by quarters, and grounds that
// lie 20 units further and 5 higher one after the other.
class PlaceLevelTest : public LevelTest, public testing::WithParamInterface<PlaceCase> {};

// Both have four places, the first at the origin.
INSTANTIATE_TEST_SUITE_P(Variants, PlaceLevelTest,
                         testing::Values(PlaceCase{"Turning", R"(
RotateLevelManager: {replaces: LevelManager, lobjectInfo: [{template: Knight}], lBackground: [], coinInfo: {coinProb: 1},
                     rotateRoot: Hub, place: [A, B, C, D], preMakeEnemy: 3, despawnAddLine: 4}
children:
  - name: Hub
    position: [-40, 0, 0]
    children:
      - {name: A, position: [40, 0, 0]}
      - {name: B, position: [0, 0, -40], rotation: [0, 90, 0]}
      - {name: C, position: [-40, 0, 0], rotation: [0, 180, 0]}
      - {name: D, position: [0, 0, 40], rotation: [0, 270, 0]}
)"},
                                         PlaceCase{"Moving", R"(
GroundMoveLevel: {replaces: LevelManager, lobjectInfo: [{template: Knight}], lBackground: [], coinInfo: {coinProb: 1},
                  place: [A, B, C, D]}
children:
  - {name: Here, children: [{name: A}]}
  - {name: Next, position: [0, 5, 20], children: [{name: B}]}
  - {name: Far, position: [0, 10, 40], children: [{name: C}]}
  - {name: Last, position: [0, 15, 60], children: [{name: D}]}
)"}),
                         testing::PrintToStringParamName());

TEST_P(PlaceLevelTest, EachTargetComesToThePlayerOnce) {
  Load(GetParam().yaml);
  // Three targets are made at the start, against ten in the plain level.
  EXPECT_EQ(level->spawnObjectIndex(), 3);
  EXPECT_THAT(hero(), IsAt(15, 0, 0));

  for (int line = 0; line < 10; ++line) {
    const Ref<Transform> struck = level->curtarget->bodyTrans;
    EXPECT_GT(glm::length(struck->position()), 10);
    // The first hit brings the target to the origin but leaves the Knight alive; the second, from
    // the right, kills it. So ten rounds add ten targets to the first three.
    Press(ButtonType::Left);
    EXPECT_THAT(struck->position(), IsAt(0, 0, 0)) << line;
    EXPECT_THAT(hero(), IsAt(-15, 0, 0)) << line;
    Press(ButtonType::Right);
    EXPECT_THAT(hero(), IsAt(15, 0, 0)) << line;
  }
  EXPECT_EQ(level->spawnObjectIndex(), 13);
  EXPECT_TRUE(Placed("Prop").empty());
  for (const Ref<FieldItem>& coin : level->lSpawnFieldItems) {
    // Measured against the parent, because the places themselves lie apart and may be turned.
    EXPECT_THAT(glm::abs(coin->transform().localPosition()), IsAt(15, 0, 0));
  }
}

TEST_P(PlaceLevelTest, FlyingPiecesGoAlongWithTheGround) {
  Load(GetParam().yaml);
  const Ref<Transform> ground = level->curtarget->bodyTrans->parent();
  const Ref<RigidBody> piece = Spawn("RigidBody: {useGravity: false}")->GetComponent<RigidBody>();
  // The piece hangs under the root and not under the ground, so the level itself has to carry it
  // along.
  piece->transform().SetParent(level->root);
  // Placed at (3, 8, 0) as seen from the ground, turned as the ground is. Once that ground reaches
  // the origin, the same offset has to be its world position.
  piece->transform().set_position(ground->position() + ground->rotation() * Vector3(3, 8, 0));
  Step(3);
  piece->velocity = ground->forward() * 0.01f;

  Press();
  Step();

  EXPECT_THAT(piece->transform().position(), IsAt(3, 8, 0));
  // The speed of 0.01 is as small as the tolerance of IsAt, so it is scaled up to make the
  // direction count. The piece's drift has to turn with the ground.
  EXPECT_THAT(piece->velocity * 100.0f, IsAt(0, 0, 1));
}

TEST_F(LevelTest, RigsFollowSmoothlyKeepFixedAxesAndJumpForANewLevel) {
  const Ref<SceneObject> scene = Spawn(R"(
children:
  - {name: Goal, position: [0, 7, 0]}
  - {name: Follower, FollowTarget: {MoveTo: Goal, FixPos_Y: true}}
  - {name: Chaser, ChaseCam: {MoveTo: Goal}}
)");
  Transform& goal = *scene->transform().Find("Goal");
  const Transform& follower = *scene->transform().Find("Follower");
  const Transform& chaser = *scene->transform().Find("Chaser");
  Step();

  goal.set_position({10, 20, 30});
  // The level change lets the chaser jump to the goal within one frame, while the follower has
  // barely left its start.
  SessionAssistant::OnChangeLevel(false);
  Step();
  EXPECT_THAT(chaser.position(), IsAt(10, 20, 30));
  EXPECT_LT(follower.position().z, 1);

  goal.set_position({10, 20, 60});
  Step();
  // Without a level change the chaser glides too: one frame takes it less than 1 of the 30 units.
  EXPECT_LT(chaser.position().z, 31);
  StepSeconds(4);
  // FixPos_Y holds the follower at the height of 7 although the goal has risen to 20.
  EXPECT_THAT(follower.position(), IsAt(10, 7, 60));
  EXPECT_THAT(chaser.position(), IsAt(10, 20, 60));
}

}  // namespace
