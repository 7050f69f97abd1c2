/*
 * Follows an entity through its life in a space: joining, being called by jobs, being killed,
 * stored and culled. Ship records every callback in a list, so the tests compare whole sequences
 * and notice a call too many as well as one missing. The entities live on the stack and are handed
 * over by reference, so the tests can still look at them after they have been killed.
 */
#include "framework/dormant/spaces/game_entity.h"

#include "framework/dormant/spaces/space.h"
#include "framework/dormant/spaces/space_physical_item.h"
#include "framework/dormant/spaces/visibility_job.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "framework/runtime/ui_refresh.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type_table.h"
#include "tests/framework/framework_test.h"

namespace Ondrix {

// Named, since an entity's text shows its class.
struct Pebble : GameEntity {};

namespace {

using namespace Jobs;
using Spaces::Space;
using testing::ElementsAre;

struct Shore : Space {
  static void Describe(Type<Shore>& type) { type.Base<Space>(); }
  Routine Complete() override { co_return; }
};

// Takes part in updates, clicks and interface refreshes at once, so a kill has to take it out of
// all three.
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

struct Rock : Spaces::SpacePhysicalItem, IVisibilitySpecified {
  // Each of these forwards to the physical item by name, so that the job and the body share one
  // state of visibility; unqualified calls would recurse.
  bool isVisible() const override { return SpacePhysicalItem::isVisible(); }
  void OnVisible() override { SpacePhysicalItem::OnVisible(); }
  void OnInvisible() override { SpacePhysicalItem::OnInvisible(); }
  float GetVisibleSize() const override { return 2; }
};

// Stands 100 units from the origin, so that a rock left at the origin is far out of view.
struct Eye : GameEntity, IVisibilitySpecifiedCamera {
  Vector2 position() const override { return {100, 0}; }
  float viewSize() const override { return 8; }
};

std::string TextOf(const GameEntity& entity) {
  std::string text;
  {
    // The inner block destroys the writer before the text is returned, so whatever it adds at its
    // end is included.
    Serialization::Writer writer(text, 0);
    entity.Serialize(writer);
  }
  return text;
}

class GameEntityTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    types.Add<Shore>();
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    Launch();
    space = Space::Create<Shore>();
    // A created space is enabled by hand before entities join it.
    space->set_enabled(true);
  }

  Ref<Shore> space;
};

TEST_F(GameEntityTest, JoinsItsSpaceAndLeavesEverythingWhenKilled) {
  Ship ship;
  // Kills the ship again from within its own kill; the list below shows that the callbacks still
  // run once.
  ship.onKill.Add(&ship, [&] {
    ship.calls.push_back("onKill");
    ship.Kill();
  });
  space->AddItem(ship);
  Step();
  UI::RefreshUI();
  EXPECT_EQ(space->clickables.all.size(), 1u);
  EXPECT_TRUE(ship.EqualContent(ship));

  // The first kill comes through the context and the direct one after it changes nothing. Enabling
  // the dead ship still calls OnEnable, but no update or refresh follows, because it has left the
  // jobs.
  space->context()->KillEverything();
  ship.Kill();
  ship.set_enabled(true);
  Step();
  UI::RefreshUI();

  EXPECT_THAT(ship.calls, ElementsAre("enable", "update", "refresh", "disable", "onKill", "kill", "enable"));
  EXPECT_TRUE(ship.space == space);
  EXPECT_TRUE(space->clickables.all.empty());
  EXPECT_FALSE(space->context()->Contains(ship));
  EXPECT_FALSE(ship);
  // A killed entity counts as null and is not equal even to itself.
  EXPECT_FALSE(ship.EqualContent(ship));
}

TEST_F(GameEntityTest, AKilledEntityFindsItsSpaceThroughItsContext) {
  Ship ship;
  // Joins through the context and not through AddItem, with the job subscribed by hand. Kill still
  // finds the space and leaves the job, so the frame after it adds no "update".
  space->context()->Add(ship);
  space->Subscribe<SelfUpdateJob>(ship);
  ship.set_enabled(true);
  ship.Kill();
  Step();
  EXPECT_TRUE(ship.space == space);
  EXPECT_THAT(ship.calls, ElementsAre("enable", "disable", "kill"));
}

TEST_F(GameEntityTest, StoresOnlyWhatItHas) {
  Pebble pebble;
  // Counted before anything touches the random generator; an entity with default values writes no
  // fields.
  EXPECT_EQ(Serialization::Reader(TextOf(pebble)).Count(), 0);
  const std::string description = pebble.ToString();
  EXPECT_EQ(description, "untitled [" + std::to_string(pebble.random().seed()) + "] (Ondrix.Pebble)");
  pebble.name = "Flint";
  // Drawing a value moves the generator on, so the copy must restore its state and not just its
  // seed.
  pebble.random().Value();

  Pebble copy;
  copy.Deserialize(Serialization::Reader(TextOf(pebble)));
  EXPECT_EQ(copy.name, "Flint");
  EXPECT_EQ(copy.random(), pebble.random());

  // Fields missing from the text go back to their defaults: the name and the generator's state do
  // not linger.
  copy.Deserialize(Serialization::Reader("{ }"));
  EXPECT_EQ(TextOf(copy), TextOf(Pebble()));
}

TEST_F(GameEntityTest, ItemsAreCulledWithAMargin) {
  EXPECT_TRUE(dynamic_cast<VisibilitySpecifiedJob*>(space->jobs.begin()->get()));
  Rock rock;
  Eye eye;
  rock.set_position(eye.position());
  space->AddItem(rock);
  // Hidden by hand first, so that being visible afterwards is the work of adding the eye, without
  // a frame in between.
  rock.OnInvisible();
  space->AddItem(eye);
  EXPECT_TRUE(rock.isVisible());

  // The rows build on one another, so their order matters. A shown rock stays shown at 11.5 along
  // x and is hidden at 12; the hidden one does not return at 11.5 or 11 along y, and comes back
  // once both offsets are 10.9.
  const struct {
    Vector2 offset;
    bool isShown;
  } kMoves[] = {{{11.5f, 0}, true}, {{12, 0}, false}, {{0, -11.5f}, false}, {{0, 11}, false}, {{-10.9f, 10.9f}, true}};
  for (const auto& move : kMoves) {
    rock.set_position(eye.position() + move.offset);
    StepSeconds(0.1f);
    EXPECT_EQ(rock.isVisible(), move.isShown) << move.offset.x << ", " << move.offset.y;
  }

  // The gate opens at most once in 1/15 s, so a frame may not be enough.
  rock.set_position({});
  StepSeconds(0.1f);
  EXPECT_FALSE(rock.isVisible());
}

}  // namespace
}  // namespace Ondrix
