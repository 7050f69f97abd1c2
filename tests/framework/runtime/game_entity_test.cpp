/*
 * Checks how an entity joins a space, what it drops when killed, what its stored text holds, and
 * when items are shown or hidden for a camera. SmallSpace plays the space: it builds the space
 * jobs once, Add brings an entity into the context and the jobs, and Work runs the jobs. Ship logs
 * the calls it gets and Rock keeps a visibility flag, so the tests read results from the entities.
 * Work is called by hand after the clock has moved.
 */
#include "framework/runtime/game_entity.h"

#include "framework/runtime/jobs/job_list.h"
#include "framework/runtime/jobs/job_utility.h"
#include "framework/runtime/jobs/visibility_job.h"
#include "framework/runtime/ui_refresh.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "tests/framework/framework_test.h"

namespace Ondrix {

// Named, since an entity's text shows its class.
struct Pebble : GameEntity {};

namespace {

using namespace Jobs;
using testing::ElementsAre;

struct SmallSpace : Object, Spaces::ISpace {
  SmallSpace() {
    context.SetArgument<ISpace>(this);
    for (const auto& job : jobList) {
      // A catching job gets the space before any entity is there, so that it can leave a function
      // through CatchEntity.
      if (auto* catching = dynamic_cast<ICatchJob*>(job.get())) catching->CatchInSpace(*this);
    }
  }

  const JobList& jobs() const override { return jobList; }
  void AddClickable(Ref<Controls::IClickable>) override { ++clickables; }
  void RemoveClickable(Ref<Controls::IClickable>) override { --clickables; }
  // One slot: a second job that calls this replaces the function of the first.
  void CatchEntity(std::function<bool(Ref<Object>)> function) override { catcher = std::move(function); }

  // Enabling comes last, so OnEnable runs when the entity is already in the context, the space and
  // the jobs.
  void Add(GameEntity& entity) {
    context.Add(entity);
    entity.OnAddToSpace(*this);
    for (const auto& job : jobList) {
      if (dynamic_cast<ICatchJob*>(job.get()) && job->IsSuitable(entity)) job->Subscribe(entity);
    }
    // The catcher sees each added entity until it accepts one. It is cleared after its call has
    // returned, so it is not destroyed while it runs.
    if (catcher && catcher(entity)) catcher = {};
    entity.set_enabled(true);
  }
  void Work() const {
    for (const auto& job : jobList) job->Do();
  }

  ContentManager::LiveContext context;
  JobList jobList{JobUtility::Emit<IJob>(JobUtility::Inheritors<Spaces::ISpaceJob>(JobUtility::AllJobs()))};
  std::function<bool(Ref<Object>)> catcher;
  int clickables = 0;
};

// Takes part in updates, clicks and UI refreshes at once, so one log shows how these interleave
// with its life cycle.
struct Ship : GameEntity, ISelfUpdate, Controls::IClickable, UI::IUIRefresh {
  void OnEnable() override { calls.push_back("enable"); }
  void OnDisable() override { calls.push_back("disable"); }
  void OnKill() override { calls.push_back("kill"); }
  void UpdateFrame(Updater&) override { calls.push_back("update"); }
  void Refresh() override { calls.push_back("refresh"); }
  bool enabled() const override { return true; }
  Vector2 position() const override { return {}; }
  void OnClick(Controls::ControlMode) override {}
  bool IsAvaliableForClick(Controls::ControlMode) const override { return true; }

  std::vector<std::string> calls;
};

struct Rock : GameEntity, IVisibilitySpecified, Spaces::IPhysicalItem {
  bool isVisible() const override { return isShown; }
  void OnVisible() override { isShown = true; }
  void OnInvisible() override { isShown = false; }
  float GetVisibleSize() const override { return 2; }
  Vector2 position() const override { return place; }

  Vector2 place{};
  bool isShown = false;
};

struct Eye : GameEntity, IVisibilitySpecifiedCamera {
  Vector2 position() const override { return {100, 0}; }
  float viewSize() const override { return 8; }
};

std::string TextOf(const GameEntity& entity) {
  std::string text;
  {
    // No call here ends the block, so the inner scope destroys the writer before the text is
    // returned.
    Serialization::Writer writer(text, 0);
    entity.Serialize(writer);
  }
  return text;
}

using GameEntityTest = test::FrameworkTest;

TEST_F(GameEntityTest, JoinsItsSpaceAndLeavesEverythingWhenKilled) {
  SmallSpace space;
  Ship ship;
  // Killing again from inside the kill event must not start a second round: "onKill" appears once
  // in the log.
  ship.onKill.Add(&ship, [&] {
    ship.calls.push_back("onKill");
    ship.Kill();
  });
  space.Add(ship);
  ship.set_readyForUpdate(true);
  space.Work();
  UI::RefreshUI();
  EXPECT_EQ(space.clickables, 1);
  EXPECT_TRUE(ship.EqualContent(ship));

  space.context.KillEverything();
  // The entity is dead by now, so this adds nothing to the log.
  ship.Kill();
  // Still reaches OnEnable, which gives the last "enable", but the Work and RefreshUI that follow
  // no longer reach the ship.
  ship.set_enabled(true);
  space.Work();
  UI::RefreshUI();

  EXPECT_THAT(ship.calls, ElementsAre("enable", "update", "refresh", "disable", "onKill", "kill", "enable"));
  // The pointer to the space outlives the kill, while the context, the click count and the
  // entity's own truth value all change.
  EXPECT_TRUE(ship.space == &space);
  EXPECT_EQ(space.clickables, 0);
  EXPECT_FALSE(space.context.Contains(ship));
  EXPECT_FALSE(ship);
  EXPECT_FALSE(ship.EqualContent(ship));
}

TEST_F(GameEntityTest, StoresOnlyWhatItHas) {
  Pebble pebble;
  EXPECT_EQ(Serialization::Reader(TextOf(pebble)).Count(), 0);
  // Taken before the test touches random(), so ToString itself has to settle the seed that is
  // compared next.
  const std::string description = pebble.ToString();
  EXPECT_EQ(description, "untitled [" + std::to_string(pebble.random().seed()) + "] (Ondrix.Pebble)");
  pebble.name = "Flint";
  pebble.random().Value();

  Pebble copy;
  copy.Deserialize(Serialization::Reader(TextOf(pebble)));
  EXPECT_EQ(copy.name, "Flint");
  EXPECT_EQ(copy.random(), pebble.random());

  // Reading an empty block resets what it does not mention: the name and the generator from the
  // first read are gone.
  copy.Deserialize(Serialization::Reader("{ }"));
  EXPECT_EQ(TextOf(copy), TextOf(Pebble()));
}

TEST_F(GameEntityTest, ItemsAreCulledWithAMarginAndNotEveryFrame) {
  SmallSpace space;
  EXPECT_TRUE(dynamic_cast<VisibilitySpecifiedJob*>(space.jobs().begin()->get()));
  Rock rock;
  Eye eye;
  rock.place = eye.position();
  space.Add(rock);
  EXPECT_FALSE(rock.isShown);
  // The rock came first and stayed hidden for lack of a camera. Adding the camera shows it at
  // once, with no Work in between.
  space.Add(eye);
  EXPECT_TRUE(rock.isShown);

  // Offsets from the camera, whose viewSize is 8. They bracket the limits: between 11.5 and 12
  // sideways, between 10.9 and 11 up or down. The last one has to leave the rock shown, as the
  // check after the loop starts from that.
  const struct {
    Vector2 offset;
    bool isShown;
  } kMoves[] = {{{11.5f, 0}, true}, {{12, 0}, false}, {{0, -11.5f}, false}, {{0, 11}, false}, {{-10.9f, 10.9f}, true}};
  for (const auto& move : kMoves) {
    rock.place = eye.position() + move.offset;
    StepSeconds(0.1f);
    space.Work();
    EXPECT_EQ(rock.isShown, move.isShown) << move.offset.x << ", " << move.offset.y;
  }

  // Now 100 away from the camera, yet still shown after a single frame, because too little time
  // has passed for a new check.
  rock.place = {};
  Step();
  space.Work();
  EXPECT_TRUE(rock.isShown);
}

}  // namespace
}  // namespace Ondrix
