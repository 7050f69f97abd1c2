/*
 * Checks a pool that lends out effect instances, and the effects that go back to it by themselves:
 * flights, particle bursts, floating texts and collected coins. The fixture's pool makes two Dart
 * instances ahead of use, and its helpers take one, send it flying or list what stands under the
 * pool. An instance counts as in use while isSpawned is set, so the tests step the engine through
 * a known duration and read that flag. Templates are written to the content before anything loads
 * them.
 */
#include "game/gameplay/effects/coin_collect_animation.h"
#include "game/gameplay/effects/my_collection_effect.h"
#include "game/gameplay/effects/my_particle_pool_item.h"
#include "game/gameplay/effects/my_ui_text_effect.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/meta/profile/current_user.h"
#include "platform/effects/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "tests/game/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class EffectPool : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WriteContent("templates/Dart.yaml", "MyNodeEffect: {}");
    stage = Spawn(R"(
children:
  - name: Pool
    MySpawnPool: {uiItemParent: Idle, itemTemplate: [{template: Dart, _preMakeNum: 2}]}
  - {name: Idle}
  - {name: Texts})");
    pool = MySpawnPool::Instance();
    Step();
  }

  template <class T = MyNodeEffect>
  Ref<T> Take(const std::string& name = "Dart") {
    return pool->GetItem(MySpawnPool::ItemType::Other, Template::Load(name))->GetComponent<T>();
  }

  // Starts a linear flight from (0, 0, 3). The callback keeps a reference to the caller's counter,
  // so the counter has to outlive the flight. It is added on each call, also when the pool hands
  // out an instance that has flown before.
  Ref<MyNodeEffect> Send(Vector3 target, float seconds, int& arrivals, const std::string& name = "Dart") {
    const Ref<MyNodeEffect> dart = Take(name);
    dart->SetTarget({0, 0, 3}, target, seconds, Ease::Linear);
    dart->onReach.Add(Callback<>::Unowned([&arrivals] { ++arrivals; }));
    dart->Play();
    return dart;
  }

  // What stands under the pool; a star marks what is shown.
  std::vector<std::string> Kept() {
    std::vector<std::string> names;
    for (const Ref<Transform> child : pool->transform().children()) {
      names.push_back(child->name() + (child->object().activeSelf() ? "*" : ""));
    }
    // Sorting makes the expected lists independent of the order of the children.
    std::ranges::sort(names);
    return names;
  }

  // Brackets the return between 0.05 s before and 0.1 s after the given time: for 0.3 the item is
  // still in use at 0.25 s and back by 0.4 s. Time counts from this call, not from when the item
  // was taken.
  void ExpectReturnAfter(Ref<SpawnPoolItem> item, float seconds) {
    StepSeconds(seconds - 0.05f);
    EXPECT_TRUE(item->isSpawned);
    StepSeconds(0.15f);
    EXPECT_FALSE(item->isSpawned);
  }

  Ref<SceneObject> stage;
  Ref<MySpawnPool> pool;
};

TEST_F(EffectPool, HandsOutTheOldestIdleInstanceAndGrowsWhenAllAreInUse) {
  EXPECT_THAT(Kept(), ElementsAre("Dart(0)", "Dart(1)"));
  const auto first = Take(), second = Take();
  // Both instances made ahead are out by now, so this take has to create Dart(2).
  Take();
  // Despawning has to undo both the new parent and the offset.
  first->transform().SetParent(stage->transform());
  first->transform().set_localPosition({1, 2, 3});

  // The second goes back before the first, yet the first is handed out next: the order of return
  // does not decide.
  second->DespawnItem();
  first->DespawnItem();
  EXPECT_THAT(Kept(), ElementsAre("Dart(0)", "Dart(1)", "Dart(2)*"));
  EXPECT_EQ(first->transform().localPosition(), Vector3(0));
  EXPECT_EQ(Take(), first);

  pool->DespawnAll();
  EXPECT_THAT(Kept(), ElementsAre("Dart(0)", "Dart(1)", "Dart(2)"));
}

TEST_F(EffectPool, ResetDestroysWhatIsInUseOrLeftOverAndMakesTheAdvanceInstancesAgain) {
  WriteContent("templates/Unlisted.yaml", "MyNodeEffect: {}");
  Take("Unlisted");
  Take("Unlisted");
  SceneObject::Create("Litter", pool->transform());
  int arrivals = 0;
  const auto flying = Send({5, 5, 0}, 0.5f, arrivals);
  // Moved out from under the pool, the dart can't be found among its children, and the reset still
  // has to destroy it.
  flying->transform().SetParent(stage->transform());

  pool->ResetAll();
  // One second outlasts the half-second flight, so an arrival that survived the reset would be
  // counted.
  StepSeconds(1);
  EXPECT_FALSE(flying);
  EXPECT_EQ(arrivals, 0);
  // Dart is back at its listed two instances, and the template that was only ever taken, not
  // listed, at one. Litter is gone.
  EXPECT_THAT(Kept(), ElementsAre("Dart(0)", "Dart(1)", "Unlisted(0)"));
}

TEST_F(EffectPool, RefusesATemplateThatIsListedTwiceOrCannotBePooled) {
  WriteContent("templates/Plain.yaml", "tag: Plain");
  EXPECT_THAT([&] { Spawn("MySpawnPool: {itemTemplate: [{template: Dart}, {template: Dart}]}"); },
              ThrowsMessage<ContentError>(HasSubstr("twice")));
  EXPECT_THAT([&] { Take("Plain"); }, ThrowsMessage<ContentError>(HasSubstr("cannot be pooled")));
}

TEST_F(EffectPool, AFlightArrivesOnceLeavesItsMarksAndWaitsForItsTrail) {
  WriteContent("templates/Comet.yaml", R"(
MyNodeEffect: {}
TrailRenderer: {time: 0.3}
children: [{name: OnAwake, active: false}, {name: OnDeath, active: false}])");
  int arrivals = 0;
  // The target's depth of 99 is ignored: the flight keeps the 3 it started with, as the position
  // of OnDeath shows.
  const auto comet = Send({10, 20, 99}, 1, arrivals, "Comet");
  StepSeconds(0.95f);
  EXPECT_EQ(arrivals, 0);
  // Stepping to the arrival itself lets the next line time the trail's 0.3 s from there.
  ASSERT_TRUE(StepUntil([&] { return arrivals > 0; }, 10));
  ExpectReturnAfter(comet, 0.3f);
  EXPECT_EQ(pool->transform().Find("OnAwake")->position(), Vector3(0, 0, 3));
  EXPECT_EQ(pool->transform().Find("OnDeath")->position(), Vector3(10, 20, 3));

  int laterArrivals = 0;
  // The same instance flies again with another counter. That arrivals stays at 1 shows that the
  // listener of the first flight is gone.
  EXPECT_EQ(Send({1, 1, 0}, 0.1f, laterArrivals, "Comet"), comet);
  StepSeconds(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(laterArrivals, 1);
  // Two flights leave one pair of marks, not two.
  EXPECT_THAT(Kept(), ElementsAre("Comet(0)", "Dart(0)", "Dart(1)", "OnAwake*", "OnDeath*"));
}

TEST_F(EffectPool, AFlightCutShortLeavesNothingToTheNext) {
  int cutShort = 0, arrivals = 0;
  const auto dart = Send({-600, -600, 0}, 2, cutShort);
  StepSeconds(1);
  SpawnPoolItem::DespanAllItem();

  ASSERT_EQ(Send({10, 10, 0}, 0.5f, arrivals), dart);
  StepSeconds(0.25f);
  // Halfway through a linear flight to 10 the dart is near 5. A remnant of the flight towards -600
  // would pull it far outside the tolerance.
  EXPECT_NEAR(dart->transform().position().x, 5, 1);
  StepSeconds(2);
  EXPECT_EQ(cutShort, 0);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(EffectPool, BurstsLastAsLongAsTheirLongestSystem) {
  WriteContent("templates/Puffs.yaml", R"(
children:
  - {name: Short, ParticleSystem: {playOnEnable: false, bursts: [3], duration: 0.1, lifetime: 0.4}}
  - {name: Long, ParticleSystem: {playOnEnable: false, bursts: [3], duration: 0.3, lifetime: 0.5}})");
  WriteContent("templates/Burst.yaml",
               "{from: Puffs, MyParticlePoolItem: {particles: [Long, ~, Short], startDelay: 0.2}}");
  WriteContent("templates/Played.yaml", "{from: Puffs, ParticleEffect: {}}");

  // The second round shows that a reused burst waits out its delay and emits again.
  for (int use = 0; use < 2; ++use) {
    const auto burst = Take<MyParticlePoolItem>("Burst");
    StepSeconds(0.1f);
    EXPECT_EQ(burst->particles[0]->particles().size(), 0u);
    StepSeconds(0.2f);
    EXPECT_EQ(burst->particles[0]->particles().size(), 3u);
    // Long lasts 0.3 + 0.5 = 0.8 s, Short only 0.5 s. With the delay of 0.2 s the burst ends at
    // 1.0 s, of which 0.3 s have passed.
    ExpectReturnAfter(burst, 0.7f);
  }

  const auto played = Take<ParticleEffect>("Played");
  played->Play();
  EXPECT_TRUE(played->object().GetComponentInChildren<ParticleSystem>()->isPlaying());
  ExpectReturnAfter(played, 0.8f);
}

TEST_F(EffectPool, AFloatingTextShowsWhereItIsToldAndReturnsAfterItsClip) {
  WriteContent("templates/Note.yaml", R"(
Text: {}
MyUITextEffect: {ani: ., label: ., aniAfterDelay: 0.2}
ClipPlayer: {playAutomatically: false, clip: {tracks: {.: {scale: {0: 1, 0.5: 2}}}}})");
  const Ref<Transform> texts = stage->transform().Find("Texts");
  stage->AddComponent<MyGameAssitant>()->effectPoolTrans = texts;

  for (const std::string message : {"+3", "+4"}) {
    MyUITextEffect::Emit({4, 5, 0}, message, {1, 0, 0, 1}, 1, Template::Load("Note"));
    // A single child in both rounds means that the first note has left Texts before the second is
    // shown.
    ASSERT_EQ(texts->children().size(), 1u);
    const auto note = texts->children()[0]->GetComponent<MyUITextEffect>();
    EXPECT_EQ(note->name(), "Note(0)");
    EXPECT_EQ(note->transform().position(), Vector3(4, 5, 0));
    EXPECT_EQ(note->label->text(), message);
    EXPECT_EQ(note->label->color(), Color(1, 0, 0, 1));
    // The delay of 0.2 s and the clip of 0.5 s make 0.7 s.
    ExpectReturnAfter(note, 0.7f);
  }
}

TEST_F(EffectPool, TheCoinCounterCreditsAtOnceAndShowsItOnArrival) {
  CurrentUser::set_Instance(std::make_unique<CurrentUser>());
  CurrentUser::Instance()->set_Item(ItemID::coinA, 10);
  const auto counter = Spawn(R"(
Text: {}
ClipPlayer: {clips: {Hit: ui/bump}}
CoinCollectAnimation: {labelAni: ., coinCountlbl: ., endPos: ., coinCollectTemplate: Effects/FlyingCoin})")
                           ->GetComponent<CoinCollectAnimation>();
  Step();

  const Latch finished;
  // A negative amount sends no coin and takes nothing from the profile.
  counter->GetCoin({9, 9, 0}, -4, 0.5f);
  counter->GetCoin({9, 9, 0}, 5, 0.5f, finished.Opener());
  counter->GetCoinRandomPos({9, 9, 0}, 1, 0.5f);
  StepSeconds(0.4f);
  const auto coins = stage->GetComponentsInChildren<MyCollectionEffect>();
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_TRUE(coins[0]->countLbl->object().activeSelf());
  EXPECT_EQ(coins[0]->countLbl->text(), "5");
  EXPECT_FALSE(coins[1]->countLbl->object().activeSelf());
  // 10 + 5 + 1 is credited while the coins are still in the air; the label keeps the old 10 until
  // they land.
  EXPECT_EQ(CurrentUser::Instance()->Item(ItemID::coinA), 16);
  EXPECT_EQ(counter->coinCountlbl->text(), "10");

  StepSeconds(0.3f);
  EXPECT_TRUE(finished.isOpen());
  EXPECT_EQ(counter->coinCountlbl->text(), "16");
  EXPECT_FALSE(coins[0]->isSpawned);
}

}  // namespace
