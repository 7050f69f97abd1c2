/*
 * Tests the registry of content, the contexts that hold emitted copies, and the reserve that keeps
 * killed copies for reuse. AssetManager finds a registered template and emits a copy, which can
 * join a context and be killed through it. A killed Crate is destroyed, while a killed Spark is
 * parked under the object "Reserved" until a later Emit or Take brings it back. The hooks of both
 * types count their calls, so tests can tell a new copy from a reused one. Most tests work without
 * launching, since the registry loads when first needed.
 */
#include "framework/runtime/content/asset_manager.h"
#include "framework/runtime/content/reserve.h"
#include "framework/runtime/ui_refresh.h"
#include "platform/content/scene_loader.h"
#include "platform/content/type_table.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::ContentManager {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

struct Crate : ContextedBehaviour, UI::IUIRefresh {
  static void Describe(Type<Crate>& type) { type.Base<ContextedBehaviour>(); }

  void Initialize() override {
    ++initializations;
    ContextedBehaviour::Initialize();
  }
  void OnKill() override { ++kills; }
  bool enabled() const override { return true; }
  void Refresh() override { ++refreshes; }

  int initializations = 0;
  int kills = 0;
  int refreshes = 0;
};

// IReserved is what sends a killed copy to the reserve instead of destroying it; Rollout runs when
// that happens.
struct Spark : Crate, IReserved {
  static void Describe(Type<Spark>& type) { type.Base<Crate>(); }

  void Rollout() override { ++rollouts; }

  int rollouts = 0;
};

class ContentRegistryTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    types.Add<Crate>().Add<Spark>();
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("templates/Props/Box.yaml", "{active: false, Crate: {}}");
    WriteContent("templates/Barrel.yaml", "Crate: {}");
    WriteContent("templates/Red.yaml", "Spark: {}");
    WriteContent("templates/Blue.yaml", "Spark: {}");
    WriteContent("materials/wood.yaml", "{}");
    // The order matters, because a request without a name takes the first entry that fits: Box for
    // Crate, Red for Spark. The empty item is dropped on loading, so five of the six entries
    // remain.
    Register(R"(
  - item: {Template: Props/Box}
  - item: ~
  - {item: {Material: wood}, path: Props}
  - item: {Template: Barrel}
  - item: {Template: Red}
  - item: {Template: Blue}
)");
  }

  // Replaces the whole registry file instead of adding to it.
  void Register(const std::string& items) {
    WriteContent("assets/Ondrix.ContentManager.AssetManager.yaml", "aItems: " + items);
  }

  // Call this only once something has been parked: the root does not exist before that, and the
  // result of Find is used directly.
  static std::size_t parkedCount() { return scene::Find("Reserved")->transform().children().size(); }

  LiveContext context;
};

TEST_F(ContentRegistryTest, ArgumentsAreKeptByType) {
  const Ref<SceneObject> object = Spawn("{Spark: {}, Spark 2: {}, Crate: {}}");
  const std::vector<Ref<Crate>> crates = object->GetComponents<Crate>();
  // The constructor files each value under its actual type. Both are Sparks, and the first one
  // keeps the place.
  LiveContext scope({crates[0], crates[1]});
  EXPECT_TRUE(scope.GetArgument<Spark>() == crates[0]);
  // Passing true widens the search to keys that are bases of the requested type, not to derived
  // ones, so an entry under Spark does not answer for Crate.
  EXPECT_FALSE(scope.GetArgument<Crate>(true));

  scope.SetArgument(&TypeOf<Crate>(), crates[0]);
  // Removal goes by value: crates[0] stood under Spark and under Crate, and if either entry were
  // left the wide search would find it.
  scope.RemoveArgument(crates[0]);
  EXPECT_FALSE(scope.GetArgument<Spark>(true));

  // Unlike the constructor, this files the value under the type of the Ref, which is Crate. An
  // exact search for Spark therefore misses it, and the wide one finds it.
  scope.SetArgument(crates[1]);
  EXPECT_FALSE(scope.GetArgument<Spark>());
  EXPECT_TRUE(scope.GetArgument<Spark>(true) == crates[1]);
  scope.SetArgument(crates[2]);
  // The wide search again reaches the entry under Crate, but that now holds a plain Crate, which
  // cannot be cast to Spark.
  EXPECT_THROW(scope.GetArgument<Spark>(true), std::bad_cast);

  // With both missing, the value is the one reported, so it is checked before the key.
  EXPECT_THAT([&] { scope.SetArgument(nullptr, {}); }, ThrowsMessage<NullReferenceError>("value"));
  EXPECT_THAT([&] { scope.SetArgument(nullptr, object); }, ThrowsMessage<NullReferenceError>("keyType"));
  EXPECT_THAT([&] { scope.SetArgument(&TypeOf<Spark>(), crates[2]); },
              ThrowsMessage<std::runtime_error>("Type of the Value is not instance of keyType"));
}

TEST_F(ContentRegistryTest, FindsAndCopiesWhatIsRegistered) {
  EXPECT_EQ(AssetManager::Instance().aItems.size(), 5);
  EXPECT_EQ(AssetManager::GetAsset<Material>("wood"), LoadAsset<Material>("wood"));
  EXPECT_EQ(AssetManager::GetAsset<Material>(), LoadAsset<Material>("wood"));
  // The name exists, but it belongs to a Material; name and type must both fit.
  EXPECT_FALSE(AssetManager::GetAsset<Sprite>("wood"));
  EXPECT_EQ(AssetManager::GetPrefabList<Spark>().size(), 2);
  EXPECT_FALSE(AssetManager::Create("wood"));
  EXPECT_FALSE(AssetManager::Create<Spark>("Box"));

  // The Box template is inactive, and Create switches its copy on. Emit leaves such a copy
  // inactive, as a later test expects.
  EXPECT_TRUE(AssetManager::Create("Box")->activeInHierarchy());
  EXPECT_EQ(AssetManager::Create<Spark>()->name(), "Red");
  // With the empty item dropped, the list runs Box, wood, Barrel, so index 2 is Barrel, which can
  // also be requested by its hash.
  EXPECT_EQ(AssetManager::Instance().aItems[2].GetHashCode(), 140453874);
  EXPECT_EQ(AssetManager::Create<Crate>(140453874)->name(), "Barrel");
}

TEST_F(ContentRegistryTest, ARepeatedNameIsAnError) {
  Register("[{item: {Template: Barrel}}, {item: {Template: Barrel}}]");
  // One repeated name fails the whole registry, after which a lookup comes back empty instead of
  // throwing.
  EXPECT_THROW(AssetManager::Instance(), ContentError);
  EXPECT_FALSE(AssetManager::GetPrefab("Barrel"));
}

TEST_F(ContentRegistryTest, EmitsCopiesThatKnowTheirTemplate) {
  const Ref<Crate> box = AssetManager::Emit<Crate>("");
  EXPECT_EQ(box->name(), "Box");
  EXPECT_FALSE(box->active());
  EXPECT_TRUE(LiveContext::globalContext().Contains(box));
  EXPECT_FALSE(AssetManager::Emit<Spark>("Barrel"));

  const Ref<Crate> prefab = AssetManager::GetPrefab<Crate>("Barrel");
  const Ref<Crate> barrel = AssetManager::Emit(prefab, context);
  // Emitting from a copy goes back to its template, so twin's original is the prefab and not
  // barrel.
  const Ref<Crate> twin = AssetManager::Emit(barrel, context);
  EXPECT_EQ(AssetManager::Emit(Ref<Crate>(), context)->name(), "Box");
  EXPECT_TRUE(twin->original() == &prefab->object());
  EXPECT_TRUE(twin->EqualContent(prefab));
  // Counts go by template: barrel and twin make 2. The box given to Count lives in the global
  // context, but the Box emitted into this one has the same template and makes 1.
  EXPECT_EQ(context.Count<Crate>({}, prefab), 2);
  EXPECT_EQ(context.Count<Crate>({}, box), 1);
  // Emit has already added the copy, so adding it again is refused and does not initialize it a
  // second time.
  EXPECT_FALSE(context.Add(barrel));
  EXPECT_EQ(barrel->initializations, 1);

  // Sharing a template's name is not enough; an object that was not copied from a registered
  // template is rejected.
  const Ref<Crate> stray = Spawn("{name: Barrel, Crate: {}}")->GetComponent<Crate>();
  EXPECT_THAT([&] { AssetManager::Emit(stray); },
              ThrowsMessage<std::runtime_error>(StartsWith("This is a wrong reference.")));

  context.KillEverything();
  // Refreshing before the next frame shows that a killed copy is left out at once, even while its
  // object still exists.
  UI::RefreshUI();
  EXPECT_EQ(twin->kills, 1);
  EXPECT_EQ(twin->refreshes, 0);
  EXPECT_FALSE(context.Contains<Crate>());
  Step();
  // Crates are not reserved, so nothing was parked and no root was made.
  EXPECT_FALSE(scene::Find("Reserved"));
  EXPECT_FALSE(twin);
  EXPECT_FALSE(prefab->EqualContent(twin));
}

TEST_F(ContentRegistryTest, TheLaunchInitializesPlacedContent) {
  Launch("objects: [{name: Box, active: false, Crate: {}}]");
  const Ref<Crate> crate = scene::FindComponent<Crate>(Inactive::Include);
  EXPECT_EQ(crate->initializations, 1);
  EXPECT_FALSE(crate->context);
}

TEST_F(ContentRegistryTest, KilledReservedCopiesComeBackOldestFirst) {
  const Ref<Spark> blue = AssetManager::Emit<Spark>("Blue", context);
  const Ref<Spark> first = AssetManager::Emit<Spark>("Red", context);
  // The first copy is still in use, so this makes another from the same template.
  const Ref<Spark> second = AssetManager::Emit(first, context);
  first->transform().set_position({1, 2, 3});
  context.KillEverything();
  // It is already parked. A second Kill must neither roll it out again nor park it twice, or the
  // counts below would be 2 and 4.
  first->Kill();
  Step();
  EXPECT_EQ(first->rollouts, 1);
  EXPECT_FALSE(first->active());
  EXPECT_EQ(parkedCount(), 3);

  // Of the two parked Reds, the one killed first comes back. It is active, has no parent, is moved
  // back from (1, 2, 3) to the origin, and is initialized a second time.
  EXPECT_TRUE(AssetManager::Emit<Spark>("Red", context) == first);
  EXPECT_TRUE(first->active() && !first->transform().parent() && context.Contains(first));
  EXPECT_EQ(first->transform().position(), Vector3(0));
  EXPECT_EQ(first->initializations, 2);
  UI::RefreshUI();
  EXPECT_EQ(first->refreshes, 1);
  // A copy can serve as the key as well as a name. With first back in use, second is the next Red.
  EXPECT_TRUE(Reserve::Take(first) == second);
  EXPECT_TRUE(Reserve::Take<Spark>("Blue") == blue);
  EXPECT_THAT([] { Reserve::Put({}); },
              ThrowsMessage<std::runtime_error>("Only ContextedBehaviour items can be reserved"));
}

TEST_F(ContentRegistryTest, TheReserveStartsAfreshAfterItsSceneWent) {
  AssetManager::Emit<Spark>("Red")->Kill();
  // One that someone took out from under the root is still in the pool.
  const Ref<Spark> stray = AssetManager::Emit<Spark>("Blue");
  stray->Kill();
  // Out from under the root and kept across loads, this copy survives the scene change that takes
  // the root and the parked Red with it.
  stray->transform().SetParent({});
  scene::KeepAcrossLoads(stray->object());
  WriteContent("scenes/Next.yaml", "objects: []");
  scenes::LoadNow("Next");
  EXPECT_TRUE(stray);
  EXPECT_FALSE(Reserve::Take<Spark>("Red"));

  // Parking again builds a new root and drops the old pool, so only this Red is parked and the
  // surviving stray is doomed.
  AssetManager::Emit<Spark>("Red")->Kill();
  EXPECT_EQ(parkedCount(), 1);
  EXPECT_TRUE(stray->object().isDoomed());
  EXPECT_FALSE(Reserve::Take<Spark>("Blue"));
}

TEST_F(ContentRegistryTest, ACopyDestroyedWhileParkedIsNeverHandedOut) {
  const Ref<Spark> older = AssetManager::Emit<Spark>("Red", context);
  const Ref<Spark> newer = AssetManager::Emit<Spark>("Red", context);
  const Ref<Spark> blue = AssetManager::Emit<Spark>("Blue", context);
  context.KillEverything();
  // The object is only marked here and goes in the Step below. Until then it still stands first
  // among the Reds, and after that newer can be taken.
  Destroy(older->object());
  // It still fits first, so nothing is taken: those behind it are not tried.
  EXPECT_FALSE(Reserve::Take<Spark>("Red"));
  EXPECT_TRUE(Reserve::Take<Spark>("Blue") == blue);
  Step();
  const Ref<Spark> taken = AssetManager::Emit<Spark>("Red");
  EXPECT_TRUE(taken == newer);
  // Without a context it joins none.
  EXPECT_FALSE(LiveContext::globalContext().Contains(taken));
  EXPECT_FALSE(context.Contains(taken));
}

TEST_F(ContentRegistryTest, PreparationIsSpreadOverFramesAndCountsWhatIsParked) {
  const Ref<Spark> red = AssetManager::GetPrefab<Spark>("Red");
  // Neither order makes anything: Barrel is not a reserved kind, and zero copies are none.
  Reserve::Prepare(AssetManager::GetPrefab<Crate>("Barrel"), 4);
  Reserve::Prepare(red, 0);
  EXPECT_EQ(scene::objectCount(), 0);

  // The numbers are totals to be parked, not additions, so 5 and then 3 end at 5 and not 8. One
  // copy is made during the call and the rest over the following frames.
  Reserve::Prepare(red, 5);
  Reserve::Prepare(red, 3);
  EXPECT_EQ(parkedCount(), 1);
  Step(5);
  EXPECT_EQ(parkedCount(), 5);

  Reserve::Prepare(red, 5);
  Step(5);
  EXPECT_EQ(parkedCount(), 5);
}

TEST_F(ContentRegistryTest, ABadOrderDoesNotHoldUpTheNext) {
  const Ref<Spark> gone = AssetManager::Emit<Spark>("Red");
  // The order loses its source before it is complete, but one copy was already parked during the
  // call.
  Reserve::Prepare(gone, 9);
  DestroyNow(gone->object());
  Reserve::Prepare(Spawn("Spark: {}")->GetComponent<Spark>(), 9);
  Reserve::Prepare(AssetManager::GetPrefab<Spark>("Blue"), 2);
  ExpectLoggedErrors(1);
  Step(5);
  // One Red from the broken-off order and two Blues make 3; the Spark without a template adds
  // none.
  EXPECT_EQ(parkedCount(), 3);
}

}  // namespace
}  // namespace Ondrix::ContentManager
