/*
 * Tests how behaviours wake, register, update, refresh and end, how they are found by ID, and how
 * contact relays hand physics contacts to callbacks. Lamp writes its lifecycle calls with the
 * object's name into a shared list, so a test can compare the exact order across several objects.
 * Updates and refreshes are only counted, since their order is of no interest here.
 */
#include "framework/runtime/behaviour.h"

#include "framework/runtime/contact_events.h"
#include "framework/runtime/ui_refresh.h"
#include "platform/content/type_table.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "tests/framework/framework_test.h"

namespace Ondrix {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

struct Lamp : Behaviour, Jobs::ISelfUpdate, UI::IUIRefresh {
  static void Describe(Type<Lamp>& type) { type.Base<Behaviour>(); }

  // Records how many lamps can be found at this moment, which tells whether others were registered
  // before this one was initialized.
  void Initialize() override {
    Note("initialize");
    lampsSeen = FindAll<Lamp>().size();
  }
  void OnCreate() override { Note("create"); }
  // The base hook must run too: after OnKill a lamp is expected to get no more updates or
  // refreshes and not to be found.
  void OnKill() override {
    Note("kill");
    Behaviour::OnKill();
  }
  void UpdateFrame(Jobs::Updater&) override { ++updates; }
  bool enabled() const override { return true; }
  void Refresh() override { ++refreshes; }

  void Note(const std::string& call) const { calls.push_back(call + " " + name()); }

  std::size_t lampsSeen = 0;
  int updates = 0;
  int refreshes = 0;
};

class BehaviourTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    types.Add<Lamp>();
  }
};

TEST_F(BehaviourTest, TheLaunchRegistersTheMarkedOnesBeforeTheyWake) {
  Launch(R"(
objects:
  - {name: A, Lamp: {contextTag: {registerOnLaunch: true}}}
  - name: Cellar
    active: false
    children:
      - {name: B, Lamp: {contextTag: {ID: b, registerOnLaunch: true}}}
      - {name: C, Lamp: {}}
)");
  // A is active, so it wakes with the scene and is initialized again by the launch. B is marked
  // but inactive, so it is initialized without being created. C is neither marked nor active and
  // stays silent.
  EXPECT_THAT(calls, ElementsAre("initialize A", "create A", "initialize A", "initialize B"));
  // A's last Initialize came before B's and still saw two lamps, so the launch registers all
  // marked ones before it initializes the first.
  EXPECT_EQ(Behaviour::GetByID<Lamp>("")->lampsSeen, 2);
  // IDs are case sensitive, and the object's name B does not count as one.
  EXPECT_FALSE(Behaviour::GetByID<Lamp>("B"));

  calls.clear();
  Behaviour::GetByID<Lamp>("b")->transform().parent()->object().SetActive(true);
  // B was initialized by the launch, so waking only creates it; C gets both calls now.
  EXPECT_THAT(calls, ElementsAre("create B", "initialize C", "create C"));
  // A and C have no ID and so share the empty one.
  EXPECT_EQ(Behaviour::GetAllByID<Lamp>("").size(), 2);
}

TEST_F(BehaviourTest, IsUpdatedAndRefreshedUntilItEnds) {
  Launch();
  const Ref<SceneObject> object = Spawn("{name: A, Lamp: {}}");
  const Ref<Lamp> lamp = object->GetComponent<Lamp>();
  Step(2);
  lamp->set_readyForUpdate(false);
  Step();
  lamp->set_readyForUpdate(true);
  UI::RefreshUI();
  // Three frames ran, but the lamp was not ready in the third, so 2 are counted.
  EXPECT_EQ(lamp->updates, 2);
  EXPECT_EQ(lamp->refreshes, 1);

  // The hook is called directly, so the object itself remains. A lamp still registered would reach
  // 3 updates and 2 refreshes below.
  lamp->OnKill();
  Step();
  UI::RefreshUI();
  EXPECT_EQ(lamp->updates, 2);
  EXPECT_EQ(lamp->refreshes, 1);
  EXPECT_FALSE(Behaviour::Find<Lamp>());
}

TEST_F(BehaviourTest, KillingOrDestroyingRunsTheHookOnce) {
  const Ref<SceneObject> object = Spawn("{name: A, Lamp: {}}");
  // Destroy only takes effect in the Step below, while Kill runs the hook at once. That is why B
  // is noted after A although it was asked first.
  Destroy(Spawn("{name: B, Lamp: {}}"));
  calls.clear();
  object->GetComponent<Lamp>()->Kill();
  object->GetComponent<Lamp>()->Kill();
  Step();
  EXPECT_THAT(calls, ElementsAre("kill A", "kill B"));
  EXPECT_FALSE(object->GetComponent<Lamp>());
}

TEST_F(BehaviourTest, CachedComponentsFollowTheObject) {
  const Ref<SceneObject> object = Spawn("{BaseBehaviour: {}, SpriteRenderer: {}}");
  const Ref<BaseBehaviour> behaviour = object->GetComponent<BaseBehaviour>();
  EXPECT_TRUE(behaviour->renderer() == behaviour->spriteRenderer());
  EXPECT_FALSE(behaviour->meshRenderer());
  EXPECT_FALSE(behaviour->rectTransform());

  // Removed at once, so the cached renderer is gone when the next lookup comes and has to be
  // searched for again.
  DestroyNow(behaviour->renderer());
  const Ref<MeshRenderer> mesh = object->AddComponent<MeshRenderer>();
  EXPECT_TRUE(behaviour->meshRenderer() == mesh);
  EXPECT_FALSE(behaviour->spriteRenderer());
}

class ContactEventsTest : public test::FrameworkTest {
 protected:
  // Drops the ball on the ground and lifts it off again.
  template <class Relay, class Contact>
  void ExpectRelayed(const std::string& ground, const std::string& ball) {
    const Ref<Relay> relay = Spawn(ground)->GetComponent<Relay>();
    const Ref<SceneObject> falling = Spawn(ball);
    std::vector<std::string> heard;
    const auto listener = [&](const std::string& phase) {
      // Stay can repeat while the contact lasts, so a phase is noted only when it differs from the
      // last one. The phase is captured by value because the callback outlives this call.
      return Callback<Contact>::Unowned([&heard, phase](Contact) {
        if (heard.empty() || heard.back() != phase) heard.push_back(phase);
      });
    };
    relay->onEnter = listener("enter");
    relay->onStay = listener("stay");
    relay->onExit = listener("exit");
    const auto dropAndLift = [&] {
      // The ground is 10 units high around the origin, so 5.5 puts the ball at its top face, and
      // 500 takes it far out of contact.
      falling->transform().set_position({0, 5.5f, 0});
      StepSeconds(0.2f);
      falling->transform().set_position({0, 500, 0});
      StepSeconds(0.1f);
    };

    dropAndLift();
    EXPECT_THAT(heard, ElementsAre("enter", "stay", "exit")) << ground;

    heard.clear();
    // The same drop was heard a moment ago, so silence now can only mean that Rollout dropped the
    // listeners.
    relay->Rollout();
    dropAndLift();
    EXPECT_THAT(heard, ElementsAre()) << ground;
    DestroyNow(relay->object());
    DestroyNow(falling);
  }
};

TEST_F(ContactEventsTest, PassOnContactsUntilRolledOut) {
  const std::string ball2D = "{CircleCollider2D: {}, RigidBody2D: {bounciness: 0}}";
  ExpectRelayed<Collision3DEvent, const Collision&>("{BoxCollider: {size: 10}, Collision3DEvent: {}}",
                                                    "{SphereCollider: {}, RigidBody: {bounciness: 0}}");
  ExpectRelayed<Collision2DEvent, const Collision2D&>("{BoxCollider2D: {size: 10}, Collision2DEvent: {}}", ball2D);
  ExpectRelayed<Trigger2DEvent, Collider2D&>("{BoxCollider2D: {size: 10, isTrigger: true}, Trigger2DEvent: {}}",
                                             ball2D);
}

}  // namespace
}  // namespace Ondrix
