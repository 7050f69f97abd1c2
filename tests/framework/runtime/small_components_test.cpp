/*
 * Checks tags, the transform connector, objects that vanish after their first frame, and events,
 * on scene objects described as text. Configure registers Bell so that this text can name it.
 * Changes are made directly on the objects, and a Step lets the frame's work happen before the
 * result is read.
 */
#include "framework/core/events.h"
#include "framework/runtime/object_tag.h"
#include "framework/runtime/transform_connector.h"
#include "platform/content/scene_loader.h"
#include "platform/content/type_table.h"
#include "tests/framework/framework_test.h"

namespace {

using namespace Ondrix::Utilities;
using testing::ElementsAre;

struct Bell : Component {
  // Naming the field here is what lets content fill in onRing, as the last test does.
  static void Describe(Type<Bell>& type) { type.Base<Component>().Field("onRing", &Bell::onRing); }

  Events::Event<int, bool> onRing;
  // Does not compile if the framework's event makes the plain name ambiguous.
  Event<> onSilence;
};

class SmallComponentsTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    types.Add<Bell>();
  }
};

std::vector<std::string> NamesTagged(std::string_view tag) {
  std::vector<std::string> names;
  for (const Ref<SceneObject>& object : ObjectTag::GetAll(tag)) names.push_back(object->name);
  return names;
}

// Hidden is an inactive child of First and the only one with a Bell, which matters for the order,
// the empty places and the removal checked below.
constexpr const char* kCoins = R"(
objects:
  - name: First
    ObjectTag: {tag: Coin}
    children: [{name: Hidden, active: false, ObjectTag: {tag: Coin}, Bell: {}}]
  - {name: Last, ObjectTag: {tag: Coin}}
)";

TEST_F(SmallComponentsTest, TagsAreFoundFromTheLaunchUntilTheyAreDestroyed) {
  Launch(kCoins);
  // Spawned after the launch, so its tag is not in the list: tags are gathered when a scene loads.
  Spawn("{name: Late, ObjectTag: {tag: Coin}}");
  EXPECT_THAT(NamesTagged("Coin"), ElementsAre("First", "Hidden", "Last"));
  const std::vector<Ref<Bell>> bells = ObjectTag::GetAll<Bell>("Coin");
  ASSERT_EQ(bells.size(), 3);
  // Tagged objects without a Bell keep their place as a null reference: First is null, Hidden at
  // index 1 is not.
  EXPECT_TRUE(!bells[0] && bells[1]);

  // Get returns the first entry. Destroying First takes its child Hidden along, so just Last
  // remains.
  Destroy(ObjectTag::Get("Coin"));
  Step();
  EXPECT_THAT(NamesTagged("Coin"), ElementsAre("Last"));
  EXPECT_EQ(ObjectTag::GetRandom("Coin")->name, "Last");

  // Destroys the component and not its object, which is enough to end the tag.
  Destroy(ObjectTag::Get<ObjectTag>("Coin"));
  Step();
  EXPECT_FALSE(ObjectTag::Get("Coin"));
  EXPECT_FALSE(ObjectTag::GetRandom<Bell>("Unknown"));
}

TEST_F(SmallComponentsTest, EveryLoadRegistersItsTagsOnce) {
  Launch("objects: [{name: Kept, ObjectTag: {tag: Coin}}, {name: Old, ObjectTag: {tag: Coin}}]");
  scene::KeepAcrossLoads(*scene::Find("Kept"));
  WriteContent("scenes/Coins.yaml", kCoins);
  // The first load drops Old, the second drops the coins of the first. Kept survives both and must
  // not be listed twice.
  for (int load = 0; load < 2; ++load) {
    scenes::LoadNow("Coins");
    EXPECT_THAT(NamesTagged("Coin"), ElementsAre("Kept", "First", "Hidden", "Last"));
  }
}

TEST_F(SmallComponentsTest, AConnectorReportsEachWatchedChangeOnce) {
  const Ref<SceneObject> object = Spawn(R"(
name: Watched
position: [1, 2, 3]
scale: 2
TransformConnector: {positionContorl: true, rotationContorl: true, scaleContorl: true}
)");
  const Ref<TransformConnector> connector = object->GetComponent<TransformConnector>();
  std::string seen;
  connector->onMove = Callback<>::Unowned([&] { seen += "move "; });
  connector->onRotate = Callback<>::Unowned([&] { seen += "turn "; });
  connector->onScale = Callback<>::Unowned([&] { seen += "scale "; });
  Step();
  // The starting position and scale are not reported as changes.
  EXPECT_EQ(seen, "");

  Transform& transform = object->transform();
  // Made in the order scale, turn, move, but reported as move, turn, scale, and once although
  // three frames pass.
  transform.set_localScale(Vector3(3));
  transform.Rotate({0, 1, 0});
  transform.set_position({0, 0, 0});
  Step(3);
  EXPECT_EQ(std::exchange(seen, ""), "move turn scale ");

  connector->positionContorl = false;
  transform.set_position({5, 0, 0});
  // A negated quaternion is the same rotation, so no turn is due.
  transform.set_localRotation(-transform.localRotation());
  Step();
  EXPECT_EQ(seen, "");
}

TEST_F(SmallComponentsTest, AnAuthoringObjectIsGoneAfterItsFirstFrame) {
  const Ref<SceneObject> object = Spawn("{name: Guide, DestroyOnLoad: {}}");
  Step();
  EXPECT_FALSE(object);
}

TEST_F(SmallComponentsTest, AnEventReachesContentAndCode) {
  const Ref<SceneObject> object =
      Spawn("{name: Bell, Bell: {onRing: {actions: [{target: ., call: SceneObject.SetActive, with: false}]}}}");
  const Ref<Bell> bell = object->GetComponent<Bell>();
  int heard = 0;
  bell->onRing.Add(bell.get(), [&](int times, bool) { heard = times; });
  // The action from content passes its own fixed false to SetActive, not the arguments of the
  // event, while the listener in code receives the 3.
  bell->onRing(3, true);
  EXPECT_EQ(heard, 3);
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace
