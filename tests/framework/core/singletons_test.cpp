/*
 * Covers three kinds of shared instance: a plain object, an asset read from a content file and a
 * component that lives in a scene. The first two are created on demand by Instance(), but
 * initialized just on the main thread, which Utils records for the whole program. The component
 * kind creates nothing and instead reports the one constructed last.
 */
#include "framework/core/singletons.h"

#include <thread>

#include "framework/core/scene_assistant.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::Utilities {

// Named, since the asset's file is named after it.
struct Tuning : SingletonAsset<Tuning> {
  static void Describe(Type<Tuning>& type) { type.Field("speed", &Tuning::speed); }

  // The base call is what marks the instance as initialized; the counter shows how often that
  // happened.
  void Initialize() override {
    ++initializations;
    SingletonAsset::Initialize();
  }

  int speed = 1;
  int initializations = 0;
};

namespace {

struct Ledger : SingletonObject<Ledger> {
  void Initialize() override {
    ++initializations;
    SingletonObject::Initialize();
  }

  int initializations = 0;
};

struct Referee : SceneAssistant<Referee> {
  // Records whether registration had already taken place when the component woke up.
  void Awake() override { wasInstanceOnWaking = Instance() == this; }

  bool wasInstanceOnWaking = false;
};

// It registers in Referee's place without being a Referee, so the instance cannot be returned as
// one.
struct Impostor : SceneAssistant<Referee> {};

template <class T>
void ExpectInitializedOnceOnTheMainThread() {
  Utils::SetMainThread();
  T* first = nullptr;
  // The other thread gets a constructed but uninitialized object. Joining first means the checks
  // below do not race with it, and later calls on the main thread initialize that same object
  // once.
  std::thread([&] { first = &T::Instance(); }).join();
  EXPECT_FALSE(first->IsInitialized());
  EXPECT_EQ(&T::Instance(), first);
  EXPECT_EQ(T::Instance().initializations, 1);
}

using SingletonsTest = test::FrameworkTest;

TEST_F(SingletonsTest, TheManagerConstructedLastIsTheInstance) {
  EXPECT_FALSE(Referee::Instance());
  const Ref<SceneObject> object = SceneObject::Create("Managers");
  object->AddComponent<Referee>();
  const Ref<Referee> second = object->AddComponent<Referee>();
  EXPECT_TRUE(Referee::Instance() == second);
  EXPECT_TRUE(second->wasInstanceOnWaking);

  DestroyNow(second);
  // The earlier manager is still there but does not move up when the latest one is destroyed.
  EXPECT_FALSE(Referee::Instance());

  object->AddComponent<Referee>();
  object->AddComponent<Impostor>();
  EXPECT_FALSE(Referee::Instance());
}

TEST_F(SingletonsTest, OnlyTheMainThreadInitializes) {
  ExpectInitializedOnceOnTheMainThread<Ledger>();
  ExpectInitializedOnceOnTheMainThread<Tuning>();
  EXPECT_EQ(Tuning::Instance().speed, 1);
}

TEST_F(SingletonsTest, BeforeTheMainThreadIsKnownAnyThreadInitializes) {
  bool wasMain = false;
  Ledger* ledger = nullptr;
  std::thread([&] {
    // Until a main thread has been recorded, whichever thread asks counts as the main one.
    wasMain = Utils::IsMainThread();
    ledger = &Ledger::Instance();
  }).join();
  EXPECT_TRUE(wasMain);
  EXPECT_TRUE(ledger->IsInitialized());

  Utils::SetMainThread();
  std::thread([&] { wasMain = Utils::IsMainThread(); }).join();
  EXPECT_FALSE(wasMain);
  EXPECT_TRUE(Utils::IsMainThread());
}

TEST_F(SingletonsTest, AnAssetIsReadFromItsFileAndAFailedLoadIsTriedAgain) {
  WriteContent("assets/Ondrix.Utilities.Tuning.yaml", "speed: fast");
  // The failed load is not remembered, so the next Instance() reads the corrected file.
  EXPECT_THROW(Tuning::Instance(), ContentError);
  WriteContent("assets/Ondrix.Utilities.Tuning.yaml", "speed: 7");
  EXPECT_EQ(Tuning::Instance().speed, 7);
}

}  // namespace
}  // namespace Ondrix::Utilities
