/*
 * Tests spaces from creation to destruction, along with the items, jobs, catchers and monitors
 * that work with them. Small probe types stand in for real content: the spaces differ in how they
 * can be constructed and completed, and the item counts the frames that reach it. The fixture adds
 * them to the type table, after which a test changes a space and steps frames, because jobs run
 * and dropped objects disappear as frames pass. Space::all() is static, and tests that check its
 * size count on finding no space there when they begin.
 */
#include <fmt/format.h>

#include "framework/dormant/spaces/space.h"
#include "framework/dormant/spaces/space_linker_job.h"
#include "framework/dormant/spaces/space_monitor.h"
#include "framework/dormant/spaces/space_physical_item.h"
#include "framework/dormant/spaces/visibility_job.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/serializator.h"
#include "framework/serialization/writer.h"
#include "platform/content/type_table.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "tests/framework/dormant/space_fixture.h"
#include "tests/support/near.h"

namespace Ondrix::Spaces {

// The type table and the stored records know these by name.
struct Meadow : Space {
  static void Describe(Type<Meadow>& type) { type.Base<Space>(); }

  // The counter rises before the wait, so it counts creations begun, not ended. The half second
  // keeps a creation open over several frames, in which a test can see the space while it is still
  // disabled.
  Routine Complete() override {
    ++completions;
    co_yield WaitForSeconds(0.5f);
  }
  // Clearing the flag makes Show replace this space with a new one. The base check still has its
  // say: a destroyed Meadow is not actual even while the flag is true.
  bool IsActual() const override { return isActual && Space::IsActual(); }

  int completions = 0;
  bool isActual = true;
};

// Can only be built from a context, which lets a test hand in its own. Its Complete ends without
// waiting.
struct Harbour : Space {
  static void Describe(Type<Harbour>& type) { type.Base<Space>(); }

  explicit Harbour(Ref<ContentManager::LiveContext> context) : Space(context) {}
  Routine Complete() override { co_return; }
};

// Its constructor wants an int, which Space::Create does not supply. The type is registered and is
// a Space, so it passes the type check and fails only at construction.
struct Reef : Space {
  static void Describe(Type<Reef>& type) { type.Base<Space>(); }

  explicit Reef(int /*depth*/) {}
  Routine Complete() override { co_return; }
};

// An item with the Stone body. The self-update job of its space calls UpdateFrame, so the counter
// tells in how many frames that job reached it.
struct Sheep : SpacePhysicalItem, Jobs::ISelfUpdate {
  static void Describe(Type<Sheep>& type) { type.Base<SpacePhysicalItem>().Base<Jobs::ISelfUpdate>(); }

  explicit Sheep(std::string name = "") : SpacePhysicalItem("Stone") { this->name = std::move(name); }
  void UpdateFrame(Jobs::Updater&) override { ++updates; }

  int updates = 0;
};

namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::ThrowsMessage;

class SpacesTest : public test::SpaceTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    SpaceTest::Configure(options, types);
    types.Add<Meadow>().Add<Harbour>().Add<Reef>().Add<Sheep>();
    // Harbour has no default constructor, so the one taking a context is marked in the table. Reef
    // gets no mark, and creating it is expected to fail.
    types.Mark(ContextConstructor::Of<Harbour>());
  }

  static std::string TextOf(const Serialization::ISerializable& record) {
    return Serialization::Serializator::ToTextData(record);
  }
};

TEST_F(SpacesTest, ASpaceStartsDisabledWithItsOwnContextRootAndJobs) {
  const Ref<Meadow> meadow = Space::Create<Meadow>();
  EXPECT_TRUE(meadow->context()->GetArgument<Space>() == meadow);
  EXPECT_EQ(meadow->root->object().name, fmt::format("ROOT: Meadow ({})", meadow->context().id().slot));
  // ElementsAre compares place by place, so this checks the order too: jobs are listed from the
  // highest priority down to the lowest.
  std::vector<int> priorities;
  for (const auto& job : meadow->jobs) priorities.push_back(job->GetPriority());
  EXPECT_THAT(priorities, ElementsAre(0, -1, -1000));
  EXPECT_TRUE(meadow->GetJob<Jobs::VisibilitySpecifiedJob>() && meadow->GetJob<SpaceLinkerJob>());
  EXPECT_EQ(meadow->GetJobs<Jobs::SelfUpdateJob>().size(), 1u);

  Sheep sheep;
  meadow->AddItem(sheep);
  Step(3);
  EXPECT_TRUE(sheep.enabled());
  EXPECT_EQ(sheep.updates, 0) << "a disabled space runs no job";
  // Create alone does not start Complete; that is left to Show.
  EXPECT_EQ(meadow->completions, 0);

  ContentManager::LiveContext pasture;
  const Ref<Harbour> harbour = Space::Create<Harbour>(pasture);
  // The space works on the caller's context itself, not on a copy, and enters itself there under
  // Space.
  EXPECT_TRUE(harbour->context() == &pasture);
  EXPECT_TRUE(pasture.GetArgument<Space>() == harbour);
  EXPECT_THAT(Space::all(), ElementsAre(meadow, harbour));

  EXPECT_THAT([] { Space::Create(&TypeOf<Sheep>()); }, ThrowsMessage<std::invalid_argument>("Wrong Space type"));
  EXPECT_THAT([] { Space::Create(nullptr); }, ThrowsMessage<std::invalid_argument>("Wrong Space type"));
  EXPECT_THAT([] { Space::Create<Reef>(); }, ThrowsMessage<std::runtime_error>("Space creation is failed"));
}

TEST_F(SpacesTest, ShowMakesOneSpaceOfATypeAndHideOnlyDisablesIt) {
  Space::Show<Meadow>();
  ASSERT_EQ(Space::all().size(), 1u);
  const Ref<Meadow> meadow = Space::all().front().As<Meadow>();
  EXPECT_EQ(meadow->completions, 1);
  EXPECT_FALSE(meadow->enabled()) << "not before its creation has ended";
  // 0.6 seconds outlast the 0.5 second wait in Meadow::Complete.
  StepSeconds(0.6f);
  EXPECT_TRUE(meadow->enabled());

  Space::Hide<Meadow>();
  EXPECT_FALSE(meadow->enabled());
  EXPECT_FALSE(meadow->root->object().activeSelf());
  // Hide kept the space, so this enables the same one again and Complete does not run a second
  // time.
  Space::Show<Meadow>();
  EXPECT_TRUE(meadow->enabled());
  EXPECT_TRUE(meadow->root->object().activeSelf());
  EXPECT_EQ(meadow->completions, 1);

  // A second showing while the first still creates enables the new space at once.
  meadow->isActual = false;
  Space::Show<Meadow>();
  // The outdated space has left the list, so the new one is at the front. The old Ref still
  // resolves, which is why destroyed() can be asked below.
  const Ref<Meadow> fresh = Space::all().front().As<Meadow>();
  EXPECT_FALSE(fresh == meadow);
  EXPECT_TRUE(meadow && meadow->destroyed());
  Space::Show<Meadow>();
  EXPECT_TRUE(fresh->enabled());
  EXPECT_EQ(fresh->completions, 1);

  // Three ways to miss: hiding a type that has no space does nothing, a null type throws, and
  // showing a type that is not a space logs one error without throwing.
  Space::Hide<Harbour>();
  EXPECT_THAT([] { Space::Hide(nullptr); }, ThrowsMessage<std::invalid_argument>("Wrong Space type"));
  Space::Show(&TypeOf<Sheep>());
  ExpectLoggedErrors(1);
}

TEST_F(SpacesTest, ASpaceRemembersWhichOfItsEntitiesWereEnabled) {
  const Ref<Meadow> meadow = Space::Create<Meadow>();
  meadow->set_enabled(true);
  Sheep awake("awake");
  Sheep asleep("asleep");
  meadow->AddItem(awake);
  meadow->AddItem(asleep);
  asleep.set_enabled(false);

  // Turning the space off also turns off awake, while asleep was already off by its own call.
  // Turning it on again must bring back awake alone, so the earlier state of each item has to be
  // remembered.
  meadow->set_enabled(false);
  EXPECT_FALSE(awake.enabled());
  EXPECT_FALSE(awake.body->object().activeSelf());
  meadow->set_enabled(true);
  Step(2);
  EXPECT_TRUE(awake.enabled() && awake.body->object().activeSelf());
  EXPECT_FALSE(asleep.enabled() || asleep.body->object().activeSelf());
  EXPECT_EQ(awake.updates, 2);
  EXPECT_EQ(asleep.updates, 0);

  // Membership ends with the call itself: the item is disabled, has no space and is out of the
  // context. Its body gets one more frame before it is checked.
  meadow->RemoveItem(awake);
  EXPECT_FALSE(awake.enabled());
  EXPECT_FALSE(awake.space);
  EXPECT_FALSE(meadow->context()->Contains(awake));
  Step();
  EXPECT_FALSE(awake.body) << "its body goes with it";
}

TEST_F(SpacesTest, CatchersWaitUntilTheyAcceptSomething) {
  const Ref<Meadow> meadow = Space::Create<Meadow>();
  Sheep first("first");
  meadow->AddItem(first);
  std::vector<std::string> offered;
  // The item already inside is offered at once and newcomers as they arrive, until the callback
  // returns true. Here first and second are refused, third is accepted, and fourth is no longer
  // offered.
  meadow->Catch<Sheep>([&](Ref<Sheep> sheep) {
    offered.push_back(sheep->name);
    return sheep->name == "third";
  });
  std::string blind;
  // This callback returns nothing, so whatever it gets first counts as caught. It is already
  // satisfied by first when the others arrive.
  meadow->BlindCatch<Sheep>([&](Ref<Sheep> sheep) { blind = sheep->name; });
  for (const char* name : {"second", "third", "fourth"}) meadow->AddItem(std::make_unique<Sheep>(name));
  EXPECT_THAT(offered, ElementsAre("first", "second", "third"));
  EXPECT_EQ(blind, "first");

  int seen = 0;
  // The existing Meadow is offered at once. As the answer is false each time, the catcher stays
  // and sees both later spaces: 1, then 2, then 3.
  Space::CatchSpace([&](Space&) {
    ++seen;
    return false;
  });
  Harbour* caught = nullptr;
  Space::BlindCatchSpace<Harbour>([&](Harbour& harbour) { caught = &harbour; });
  EXPECT_EQ(seen, 1);
  const Ref<Harbour> harbour = Space::Create<Harbour>();
  EXPECT_EQ(seen, 2);
  EXPECT_TRUE(harbour == caught);
  Space::Create<Harbour>();
  EXPECT_EQ(seen, 3);
  EXPECT_TRUE(harbour == caught) << "it took one, and was satisfied";
}

TEST_F(SpacesTest, DestroyingKillsWhatIsInsideOnceAndFreesWhatTheSpaceKept) {
  const Ref<Meadow> meadow = Space::Create<Meadow>();
  meadow->set_enabled(true);
  // A unique_ptr hands the item over to the space, while visitor stays the property of this test.
  // Both get killed, but only the handed-over one is freed.
  const Ref<Sheep> kept = meadow->AddItem(std::make_unique<Sheep>());
  Sheep visitor;
  meadow->AddItem(visitor);
  const Ref<SpaceMonitorObject> body = visitor.body;
  const Ref<SceneObject> root = &meadow->root->object();

  meadow->Destroy();
  meadow->Destroy();
  // Both items are dead right after Destroy, yet kept can still be asked, because it is freed only
  // in the next frame.
  EXPECT_FALSE(visitor.IsAlive());
  EXPECT_FALSE(kept->IsAlive());
  EXPECT_TRUE(Space::all().empty());
  Step();
  EXPECT_FALSE(kept) << "freed in the next frame";
  EXPECT_FALSE(body || root);
  EXPECT_TRUE(meadow) << "a destroyed space is kept";
  EXPECT_FALSE(meadow->IsActual());

  // The destroyed Meadow is still in memory but no longer actual, so Show makes another instead of
  // enabling it.
  Space::Show<Meadow>();
  ASSERT_EQ(Space::all().size(), 1u);
  EXPECT_FALSE(Space::all().front() == meadow);
}

TEST_F(SpacesTest, ItemsMoveByTheirVelocityAndTheirBodiesFollow) {
  const Ref<Meadow> meadow = Space::Create<Meadow>();
  meadow->set_enabled(true);
  Sheep sheep;
  sheep.set_size(2);
  sheep.set_velocity({4, 0});
  sheep.set_direction(370);
  int emitted = 0;
  // Must be added before AddItem, since joining the space is what emits the body.
  sheep.onEmitBody.Add(Callback<Ref<SpaceMonitorObject>>::Unowned([&](Ref<SpaceMonitorObject>) { ++emitted; }));
  meadow->AddItem(sheep);
  ASSERT_TRUE(sheep.body);
  EXPECT_EQ(emitted, 1);
  EXPECT_TRUE(sheep.body->transform().parent() == meadow->root);
  EXPECT_THAT(sheep.body->transform().localScale(), IsNear(Vector3(2)));

  // One frame of 0.25 seconds at velocity 4 moves the item by 1. The direction of 370 reads as 10
  // afterwards, wrapped into one turn.
  engine->RunFrame(0.25f);
  EXPECT_THAT(sheep.position(), IsNear(Vector2(1, 0)));
  EXPECT_THAT(sheep.body->transform().position(), IsNear(Vector3(1, 0, 0)));
  EXPECT_NEAR(sheep.direction(), 10, 1e-3);

  sheep.body->SetColorBlind(true);
  EXPECT_TRUE(sheep.body->transform().Find("Hint")->object().activeSelf());

  // Destroy takes effect as frames run, so two steps pass before the position is sampled. The
  // velocity is still 4, so only the missing body can hold the item in place.
  platform::Destroy(&sheep.body->object());
  Step(2);
  const Vector2 stopped = sheep.position();
  Step(2);
  EXPECT_EQ(sheep.position(), stopped) << "without a body it is no longer moved";
}

TEST_F(SpacesTest, ALinkedItemGoesWhereItsLeaderGoesAndKeepsItsDirection) {
  const Ref<Meadow> meadow = Space::Create<Meadow>();
  meadow->set_enabled(true);
  Sheep leader;
  leader.set_velocity({0, 6});
  SpacePhysicalItemLinked follower;
  follower.set_direction(45);
  follower.Link(&leader);
  meadow->AddItem(follower);
  meadow->AddItem(leader);
  // Turned after linking, to show that the link passes on position and velocity but leaves the
  // follower its 45 degrees.
  leader.set_direction(90);

  Step(3);
  EXPECT_EQ(leader.updates, 3);
  EXPECT_EQ(follower.velocity(), leader.velocity());
  // The follower lags by one frame: after 3 steps the leader has made 3 moves of 6 *
  // kFrameSeconds, and the follower stands where 2 of them led.
  EXPECT_THAT(follower.position(), IsNear(leader.position() - leader.velocity() * test::kFrameSeconds))
      << "as the leader stood before this frame's move";
  EXPECT_EQ(follower.direction(), 45);
}

TEST_F(SpacesTest, AnItemMayBeReadAgainWhileItReportsAMove) {
  Sheep sheep;
  std::vector<Vector2> seen;
  // The listener reads the item from within its own notification and must already get the new
  // values: (2, 3) + (1, 1) = (3, 4). The single entry also shows that set_velocity reports no
  // move.
  sheep.onChangePosition.Add(Callback<SpacePhysicalItem&>::Unowned(
      [&](SpacePhysicalItem& item) { seen.push_back(item.position() + item.velocity()); }));
  sheep.set_velocity({1, 1});
  sheep.set_position({2, 3});
  EXPECT_THAT(seen, ElementsAre(Vector2(3, 4)));
}

TEST_F(SpacesTest, ItemsStoreWhatDiffersFromTheDefaultsAndASpaceReadsThemBack) {
  EXPECT_EQ(Serialization::Reader(TextOf(SpacePhysicalBody())).Count(), 1) << "only its type";

  const Ref<Meadow> meadow = Space::Create<Meadow>();
  const Ref<Sheep> dolly = meadow->AddItem(std::make_unique<Sheep>("Dolly"));
  dolly->set_position({3, 4});
  dolly->set_direction(90);
  // Drawing a value advances the generator, so the copy matches only if the generator's state is
  // stored as well.
  dolly->random().Value();
  SpacePhysicalBody plain;
  meadow->AddItem(plain);
  const std::string text = TextOf(*meadow);

  const Ref<Meadow> copy = Space::Create<Meadow>();
  Serialization::Serializator::FromTextData(*copy, text);
  const std::vector<Ref<SpacePhysicalItem>> items = copy->context()->GetAll<SpacePhysicalItem>();
  ASSERT_EQ(items.size(), 2u);
  const Ref<Sheep> clone = items[0].As<Sheep>();
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->name, "Dolly");
  EXPECT_EQ(clone->position(), Vector2(3, 4));
  EXPECT_EQ(clone->direction(), 90);
  EXPECT_EQ(clone->random(), dolly->random());
  EXPECT_TRUE(clone->body && clone->body->name() == "Stone");
  EXPECT_TRUE(clone->space == copy && clone->enabled());
  // Writing the copy must give the same text, so the round trip neither loses nor adds anything.
  EXPECT_EQ(TextOf(*copy), text);
}

TEST_F(SpacesTest, AMonitorShowsItsSpaceWhileItIsEnabled) {
  const Ref<SceneObject> monitor = Spawn("SpaceMonitor: {spaceType: {className: Ondrix.Spaces.Meadow}}");
  StepSeconds(0.6f);
  ASSERT_EQ(Space::all().size(), 1u);
  const Ref<Space> meadow = Space::all().front();
  EXPECT_TRUE(meadow->enabled());
  monitor->SetActive(false);
  EXPECT_FALSE(meadow->enabled());
  platform::Destroy(monitor);
  Step();
  EXPECT_FALSE(meadow->destroyed()) << "the monitor never holds the space it shows";

  // The type is found by className, here without its namespace, while the monitor above gave the
  // full name. The assembly name is carried into the text.
  TypeSelector named{.className = "Meadow", .assemblyName = "Zumbrel"};
  EXPECT_EQ(named.GetTypeName(), "Meadow, Zumbrel");
  EXPECT_EQ(named.GetSelectedType(), &TypeOf<Meadow>());
  EXPECT_TRUE(dynamic_cast<Meadow*>(named.Emit<Space>().get()));
  // The selected type is a Meadow, so asking for a Sheep yields nothing.
  EXPECT_FALSE(named.Emit<Sheep>());
  TypeSelector unknown{.className = "Meadows", .assemblyName = "Zumbrel"};
  EXPECT_EQ(unknown.GetSelectedType(), nullptr);
  EXPECT_EQ(unknown.ToString(), "<null>, Zumbrel");

  // No type has this name. The monitor is switched off as well as on, so hiding is also tried
  // without a type.
  const Ref<SceneObject> lost = Spawn("SpaceMonitor: {spaceType: {className: Nowhere}}");
  lost->SetActive(false);
  ExpectLoggedErrors(2);
}

}  // namespace
}  // namespace Ondrix::Spaces
