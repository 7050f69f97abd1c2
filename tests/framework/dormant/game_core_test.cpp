/*
 * Tests a registry of templates that hands out copies in two ways: GetItem makes a plain copy,
 * while Emit makes a live one that is initialised, listed and remembers its template. Fruit counts
 * its initialisations and kills, which makes the difference visible. SpawnRegistry writes the
 * templates and spawns the registry, and has to run before lookups can find anything.
 */
#include <set>

#include "framework/dormant/game_core/content.h"
#include "framework/dormant/game_core/utils.h"
#include "platform/content/type_table.h"
#include "tests/framework/framework_test.h"

namespace test {
namespace {

using Ondrix::GameCore::ILiveContent;
using Registry = Ondrix::GameCore::Content;
using testing::ElementsAre;

struct Fruit : ILiveContent {
  static void Describe(Type<Fruit>& type) { type.Base<ILiveContent>().Field("weight", &Fruit::weight); }

  void Initialize() override { ++alive; }
  void OnKill() override { --alive; }

  // Static, so it outlives a test within the same process; the check for 1 further down counts
  // from zero.
  static inline int alive = 0;
  int weight = 0;
};

class GameCoreTest : public FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    types.Add<Fruit>();
  }

  // The extra text goes in front of the component and must end its own line. Of the four entries
  // two are fruit: Stone has no Fruit, and the path "gone" leads to nothing.
  void SpawnRegistry(const std::string& more = "") {
    WriteContent("templates/Stone.yaml", "name: Stone");
    WriteContent("templates/Plum.yaml", "Fruit: {weight: 1}");
    WriteContent("templates/Melon.yaml", "Fruit: {weight: 9}");
    Spawn(more + "Content: {SDSymbols: [A], cItems: [{item: Stone}, {item: Plum}, {path: gone}, {item: Melon}]}");
  }
};

TEST_F(GameCoreTest, LookupsFollowTheAuthoredOrderAndGiveNothingWhenTheyCannot) {
  // Without a registry both calls return nothing; once there is one, an unknown key makes Emit
  // throw.
  EXPECT_FALSE(Registry::GetItem("Plum", {1, 2, 3}));
  EXPECT_FALSE(Registry::Emit("Plum"));

  SpawnRegistry("active: false\n");
  EXPECT_FALSE(Registry::GetItem("Plum")) << "copying by key does not initialise";
  EXPECT_EQ(Registry::GetTemplateList<Fruit>().size(), 2u);
  // With no key the first fruit in the authored order is taken, which is Plum. The condition in
  // the next line passes over it, as 1 > 1 is false, and reaches Melon.
  EXPECT_EQ(Registry::GetItem<Fruit>()->weight, 1);
  EXPECT_EQ(Registry::GetTemplate<Fruit>([](Fruit& fruit) { return fruit.weight > 1; })->name(), "Melon");
  EXPECT_EQ(Registry::GetItem<Fruit>("Melon", {1, 2, 3})->transform().position(), Vector3(1, 2, 3));
  EXPECT_FALSE(Registry::GetItem("Pear", {1, 2, 3}));
  EXPECT_FALSE(Registry::Emit("Stone"));
  EXPECT_TRUE(ILiveContent::all.empty());
}

TEST_F(GameCoreTest, LiveCopiesKnowTheirTemplateUntilTheyAreKilled) {
  SpawnRegistry();
  const Ref<ILiveContent> plum = Registry::Emit(TypeOf<Fruit>(), std::nullopt);
  const Ref<Fruit> melon = Registry::Emit<Fruit>("Melon");
  // Changed on the live copy only. The second one is emitted from that copy but made from its
  // template, so it weighs 9 and not 5.
  melon->weight = 5;
  const Ref<Fruit> second = Registry::Emit(melon);
  EXPECT_EQ(second->weight, 9);

  EXPECT_TRUE(second->EqualContent(melon));
  EXPECT_FALSE(plum->EqualContent(melon));
  EXPECT_TRUE(Registry::GetTemplate<Fruit>("Plum")->EqualContent(plum));
  EXPECT_THAT(ILiveContent::GetAll<Fruit>({}, Registry::GetTemplate<Fruit>("Melon")), ElementsAre(melon, second));

  // Three were initialised. Kill brings the count to 2, Destroy takes plum off the list without
  // calling OnKill, and KillEverything reaches only the second melon, which leaves 1.
  melon->Kill();
  Destroy(plum->object());
  Step();
  EXPECT_EQ(ILiveContent::Count<Fruit>(), 1);
  ILiveContent::KillEverything();
  EXPECT_EQ(Fruit::alive, 1) << "the destroyed one was never killed";
  EXPECT_TRUE(ILiveContent::all.empty());
}

TEST_F(GameCoreTest, WhatTheRegistryDoesNotKnowIsRefused) {
  SpawnRegistry();
  EXPECT_THROW(Registry::Emit("Pear"), std::invalid_argument);
  EXPECT_THROW(Registry::Emit(TypeOf<Transform>(), "Plum"), std::invalid_argument);
  EXPECT_THROW(Registry::Emit(TypeOf<Fruit>(), "Stone"), std::invalid_argument);
  // A copy from GetItem was never live, so there is no template to emit from.
  EXPECT_THROW(Registry::Emit(Registry::GetItem<Fruit>("Plum")), std::invalid_argument);

  // The same key twice is logged as an error, and the lookup then refuses to choose.
  Spawn("Content: {cItems: [{item: Plum}, {item: Plum}]}");
  ExpectLoggedErrors(1);
  EXPECT_THROW(Registry::GetTemplate("Plum"), std::invalid_argument);
}

TEST_F(GameCoreTest, AMaskKeepsItsObjectOnlyWithEverySymbol) {
  // Spawned before there is a registry to ask: it logs an error and keeps its object.
  const Ref<SceneObject> early = Spawn("SDSMask: {requirements: [B]}");
  ExpectLoggedErrors(1);
  SpawnRegistry();
  const Ref<SceneObject> met = Spawn("SDSMask: {requirements: [A]}");
  const Ref<SceneObject> unmet = Spawn("SDSMask: {requirements: [A, B]}");
  Step();
  EXPECT_TRUE(early && met);
  EXPECT_FALSE(unmet);
}

TEST_F(GameCoreTest, ARandomPickReachesEveryElement) {
  const std::set<int> numbers = {1, 2, 3};
  std::set<int> picked;
  // With even picks, the chance that one of three numbers is still missing after 200 tries is
  // about 2 in 10^35.
  for (int i = 0; i < 200; ++i) picked.insert(Ondrix::GameCore::Utils::GetRandom(numbers));
  EXPECT_EQ(picked, numbers);
  EXPECT_EQ(Ondrix::GameCore::Utils::GetRandom(std::vector<int>()), 0);
}

}  // namespace
}  // namespace test
