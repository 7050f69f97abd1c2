/*
 * Checks when components get their callbacks and how long objects last when they are hidden or
 * destroyed, also from inside a callback. Probe writes each callback into one shared list and can
 * run an action there, which is how a test interferes in the middle of a frame. Tests step the
 * engine and compare the list with the expected order; taking the list empties it, so each
 * comparison covers only what came since the last.
 */
#include <functional>
#include <map>

#include "platform/scene/time.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

// Records its callbacks as "Name.Callback", and runs what a test hangs on them.
struct Probe : Component {
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& callback) {
    calls.push_back(name() + "." + callback);
    // The action is taken out of the map before it runs, so it runs once, and it lives in a local
    // variable even if it destroys this component.
    if (const auto action = std::exchange(on[callback], nullptr)) action();
    // Writes to the component after the action, which may just have destroyed it, so its memory
    // must still be there until the callback returns.
    ++survivedCallbacks;
  }

  std::map<std::string, std::function<void()>> on;
  int survivedCallbacks = 0;
};

struct LifetimeTest : test::EngineTest {
  static Ref<Probe> Make(const std::string& name, Ref<Probe> parent = {}) {
    return SceneObject::Create(name, parent ? &parent->transform() : nullptr)->AddComponent<Probe>();
  }
  // Gets Start out of the way and forgets the records so far, so that a test sees only a frame of
  // ordinary updates.
  void Settle() {
    Step();
    calls.clear();
  }
};

TEST_F(LifetimeTest, CallbacksComeInTheFramesOrderAndNeverBeforeStart) {
  const Ref<Probe> a = Make("A");
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable"));
  a->on["Update"] = [] { Make("B"); };
  a->on["LateUpdate"] = [] { Make("C"); };
  hooks::update.Add(a.get(), [] { calls.emplace_back("hook"); });
  Step();
  // B, made during Update, still gets Start and LateUpdate in the same frame but no Update. C,
  // made during LateUpdate, is only awake and enabled, since its Start waits for a later frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "A.Update", "B.Awake", "B.OnEnable", "hook", "B.Start",
                                       "A.LateUpdate", "C.Awake", "C.OnEnable", "B.LateUpdate"));
}

TEST_F(LifetimeTest, ActivationReachesTheActiveBranchesAtOnce) {
  const Ref<SceneObject> root = SceneObject::Create("Root");
  root->SetActive(false);
  const Ref<Probe> shown = SceneObject::Create("Shown", root->transform())->AddComponent<Probe>();
  Make("Disabled", shown)->set_enabled(false);
  Make("Hidden", shown)->object().SetActive(false);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  root->SetActive(true);
  root->SetActive(false);
  Step();
  root->SetActive(true);
  // Awake comes once, at the first activation, even for a component that is itself disabled; the
  // second activation repeats only OnEnable. The step in between adds nothing because the root was
  // hidden again, and Hidden stays silent since its own object is off.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("Shown.Awake", "Shown.OnEnable", "Disabled.Awake", "Shown.OnDisable", "Shown.OnEnable"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("Shown.Start", "Shown.Update", "Shown.LateUpdate"));
}

TEST_F(LifetimeTest, AnObjectThatHidesItselfInAwakeIsNeverEnabledAndItsChildrenSleepOn) {
  const Ref<SceneObject> root = SceneObject::Create("Root");
  root->SetActive(false);
  const Ref<Probe> probe = root->AddComponent<Probe>();
  Make("Child", probe);
  probe->on["Awake"] = [root] { root->SetActive(false); };
  root->SetActive(true);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("Root.Awake"));
}

TEST_F(LifetimeTest, AnObjectDestroyedInItsOwnCallbackLastsToTheEndOfTheFrame) {
  const Ref<Probe> a = Make("A");
  const Ref<Probe> child = Make("Child", a);
  Settle();
  // Destroying the object twice and then its component counts as one destruction: each closing
  // callback appears once, after LateUpdate, parent before child.
  a->on["Update"] = [a] {
    Destroy(a->object());
    Destroy(a->object());
    Destroy(a);
  };
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Update", "Child.Update", "A.LateUpdate", "Child.LateUpdate", "A.OnDisable",
                                       "A.OnDestroy", "Child.OnDisable", "Child.OnDestroy"));
  // A new object may take over the place of a destroyed one. The old references must stay empty
  // and not point to the newcomer.
  Make("TakesTheSlots");
  EXPECT_FALSE(a);
  EXPECT_FALSE(child);
  EXPECT_THROW(a->name(), NullReferenceError);
}

TEST_F(LifetimeTest, DestructionCallbacksStillFindEachOtherAndMayDestroyMakeOrRescueObjects) {
  const Ref<Probe> a = Make("A"), b = Make("B"), rescued = Make("Rescued", a);
  Ref<Probe> late;
  // While A is going, its callback condemns B, moves Rescued out of the dying branch and makes
  // Late inside it. Late and B must go in the same frame, and only Rescued is left, which is why
  // the count is 1.
  a->on["OnDestroy"] = [&] {
    Destroy(b->object());
    rescued->transform().SetParent(nullptr);
    late = Make("Late", a);
  };
  b->on["OnDestroy"] = [&] { calls.push_back("B sees " + a->name()); };
  Destroy(a->object());
  Step();
  EXPECT_THAT(calls, testing::IsSupersetOf({"Late.OnDestroy", "B sees A"}));
  EXPECT_FALSE(a || b || late);
  EXPECT_TRUE(rescued && rescued->isActiveAndEnabled());
  EXPECT_EQ(scene::objectCount(), 1);
}

TEST_F(LifetimeTest, DestroyingAtOnceFromInsideACallbackLeavesItsMemoryAlone) {
  const Ref<Probe> parent = Make("Parent"), child = Make("Child", parent), lone = Make("Lone");
  Settle();
  // The child's update destroys its own parent, and itself with it, while that update is still
  // running.
  child->on["Update"] = [parent] { DestroyNow(parent->object()); };
  lone->on["Update"] = [lone] { DestroyNow(lone); };
  Step();
  EXPECT_FALSE(parent || child || lone);
  EXPECT_THAT(calls, testing::Not(testing::Contains(testing::EndsWith("LateUpdate"))));
  // Given a component, DestroyNow removes only that; the object is still found, with one component
  // left.
  EXPECT_EQ(scene::Find("Lone")->componentCount(), 1u);
}

TEST_F(LifetimeTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  const Ref<Probe> a = Make("A");
  Make("B");
  Settle();
  // Using an empty reference throws. The error is logged once, and A still gets its LateUpdate.
  a->on["Update"] = [] { Ref<Probe>()->name(); };
  Step();
  ExpectLoggedErrors(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifetimeTest, PhysicsStepsFollowGameTimeAndALongFrameCountsAsAThirdOfASecond) {
  struct Stepper : Component {
    void FixedUpdate() override { seconds += time::delta(); }
    float seconds = 0;
  };
  const Ref<Stepper> stepper = SceneObject::Create("Stepper")->AddComponent<Stepper>();
  engine->RunFrame(5);
  // The five seconds count as 0.333, which holds 16 physics steps of 0.02, or 0.32; the rest is
  // carried over. One second at half speed then brings the total to 0.833, enough for 41 steps, or
  // 0.82.
  EXPECT_NEAR(stepper->seconds, 0.32f, 1e-4f);
  time::set_scale(0.5f);
  StepSeconds(1);
  EXPECT_NEAR(stepper->seconds, 0.82f, 1e-4f);
}

}  // namespace
}  // namespace platform
