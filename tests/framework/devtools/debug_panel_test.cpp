/*
 * Drives the in-game debug panel by tapping its buttons and reading the texts it shows, then
 * checks the tools around it: profiler, frame rate monitor, shader downgrade and reports.
 * DebugPanelTest switches development mode on, which lets a panel come into being on first use.
 * DevtoolsTest is the plain framework fixture and checks that the same calls make nothing there.
 * Panel state such as shown categories, lock and mute builds up from press to press, so the order
 * of calls within a test matters.
 */
#include "framework/devtools/debug_panel.h"

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/devtools/downgrade_shader.h"
#include "framework/devtools/fps_monitor.h"
#include "framework/devtools/profiler.h"
#include "framework/devtools/reporter.h"
#include "framework/serialization/writer.h"
#include "framework/ui/controls/touch_control.h"
#include "platform/content/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/button.h"
#include "tests/framework/framework_test.h"
#include "tests/support/tap.h"

namespace {

using namespace Ondrix;
using namespace Ondrix::InGameReporting;
using DebugTools::DebugPanel;
using Profiling::Profiler;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Reads every text under the log content, so the captions of delegate buttons are returned
// alongside logged lines.
std::vector<std::string> ShownLines() {
  std::vector<std::string> lines;
  for (const Ref<Text>& text : DebugPanel::Instance()->logContent->object().GetComponentsInChildren<Text>()) {
    lines.push_back(text->text());
  }
  return lines;
}

class DebugPanelTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    // Without this, logging makes no panel, as the first DevtoolsTest checks.
    options.isDevelopment = true;
  }

  void Press(const std::string& name) {
    // The step beforehand lets buttons made by the preceding calls take their place before the
    // tap. The name must belong to an existing object, since the result of Find is dereferenced
    // unchecked.
    Step();
    test::Tap(*scene::Find(name));
    Step(2);
  }
};

TEST_F(DebugPanelTest, KeepsOneLineForANameInACategoryUntilItIsCleared) {
  DebugPanel::Log("Speed", "Hero", 1);
  DebugPanel::Log("Speed", "Orc", 2.5f);
  // Same name and category as the first call, so it replaces the 1. The text goes on a line of its
  // own below the value, giving "Speed: True\nat Run".
  DebugPanel::Log("Speed", "Hero", "at Run", true);
  EXPECT_THAT(ShownLines(), IsEmpty());

  Press("DebugUnlock");
  Press("Orc");
  EXPECT_THAT(ShownLines(), ElementsAre("Speed: 2.5"));
  Press("Hero");
  // Hero comes first though its category was opened second: lines keep the order in which they
  // were first logged.
  EXPECT_THAT(ShownLines(), ElementsAre("Speed: True\nat Run", "Speed: 2.5"));

  Press("DebugClear");
  // Clearing drops the lines but not the choice of categories: Orc is still open, so its new line
  // shows at once.
  DebugPanel::Log("Speed", "Orc", 3);
  EXPECT_THAT(ShownLines(), ElementsAre("Speed: 3"));
  Press("DebugHideAll");
  EXPECT_THAT(ShownLines(), IsEmpty());
}

TEST_F(DebugPanelTest, AButtonRunsItsLatestActionAndShowsOnlyWhileUnlocked) {
  int coins = 0;
  DebugPanel::AddDelegate("Add Coins", Callback<>::Unowned([&] { coins += 1; }));
  // The same caption replaces the action instead of adding a second button, so one press gives
  // 500, not 1 or 501.
  DebugPanel::AddDelegate("Add Coins", Callback<>::Unowned([&] { coins += 500; }));
  Press("DebugUnlock");
  Press("Delegates");
  // Clearing must leave delegate buttons in place, or the next press would find nothing to tap.
  Press("DebugClear");
  Press("Add Coins");
  EXPECT_EQ(coins, 500);

  Press("DebugLock");
  // A button added while the panel is locked stays out of sight but is kept, and appears after
  // unlocking.
  DebugPanel::AddDelegate("Win", {});
  EXPECT_THAT(ShownLines(), IsEmpty());
  Press("DebugUnlock");
  EXPECT_THAT(ShownLines(), ElementsAre("Add Coins", "Win"));
}

TEST_F(DebugPanelTest, CopiesTheEnginesLogUnlessMuted) {
  ExpectLoggedErrors(1);
  ASSERT_TRUE(DebugPanel::isActive());
  log::Warning("low fuel");
  // The repeated warning must not add a second line.
  log::Warning("low fuel");
  log::Error("no fuel");
  Press("DebugUnlock");
  Press("Warning");
  Press("DebugMuteLog");
  log::Warning("unheard");
  // The mute button is a toggle. What is logged between the two presses is lost, not held back for
  // later.
  Press("DebugMuteLog");
  EXPECT_THAT(ShownLines(), ElementsAre(EndsWith(": low fuel")));
  // The error was recorded while its category was still closed, so opening the category is enough
  // to show it.
  Press("Error");
  EXPECT_THAT(ShownLines(), ElementsAre(EndsWith(": low fuel"), EndsWith(": no fuel")));
}

TEST_F(DebugPanelTest, OutlivesItsSceneAndStartsAfreshOnceDestroyed) {
  const Ref<DebugPanel> first = DebugPanel::Instance();
  DebugPanel::AddDelegate("Win", {});
  WriteContent("scenes/Next.yaml", "objects: []");
  scenes::Load("Next");
  Step(2);
  ASSERT_EQ(DebugPanel::Instance(), first);

  Destroy(first->object());
  Step();
  // No panel exists now. The message must neither fail nor turn up in the panel made next.
  log::Info("for nobody");
  Step();
  // Instance makes a new panel here. Showing all categories rules out that the old button or
  // message is merely hidden.
  DebugPanel::Instance()->showAllButton->Click();
  EXPECT_THAT(DebugPanel::Instance()->logContent->children(), IsEmpty());
}

TEST_F(DebugPanelTest, TheProfilerReportsEachAreaOnceASecond) {
  // New categories then show by themselves, so the test needs no button presses.
  DebugPanel::Instance()->hideNewCategories = false;
  const Ref<SceneObject> profiler = Spawn("Profiler: {}");
  // Quarters of a second add up exactly.
  engine->RunFrame(0.25f);
  {
    const auto abandoned = Profiler::Area("Input");
    engine->RunFrame(0.25f);
    // A second area of the same name opens while the first is still held. The upper figure of the
    // range stays at 250 ms, one frame, although `abandoned` lives through two.
    const auto timing = Profiler::Area("Input");
    engine->RunFrame(0.25f);
  }
  for (int frame = 0; frame < 3; ++frame) engine->RunFrame(0.25f);
  EXPECT_THAT(ShownLines(), Contains("Frame Time: 250.00ms."));
  EXPECT_THAT(ShownLines(), Contains("FPS: 4"));
  EXPECT_THAT(ShownLines(), Contains(testing::MatchesRegex(R"(Input: 1.*ms\. \(0 - 250\.00ms\.\) \[.0\.00%\])")));

  // This area is held past the profiler's end, so closing it when the test returns must cope with
  // the profiler being gone. While the profiler is inactive, new areas are empty.
  const auto outlasting = Profiler::Area("Input");
  profiler->SetActive(false);
  EXPECT_FALSE(Profiler::Area("Input"));
  Destroy(profiler);
  Step();
}

TEST_F(DebugPanelTest, TheTouchControlsStepIsTimedAsControls) {
  struct Idle : Object, Controls::ITouchControlProvider {
    void Control(std::vector<Controls::TouchStory>&) override {}
    void OnReleaseControl() override {}
    bool IsAliveControls() override { return isAlive; }
    bool IsControl() override { return true; }
    void ScrollControl(float) override {}
    bool isAlive = true;
  } idle;
  DebugPanel::Instance()->hideNewCategories = false;
  Spawn("Profiler: {}");
  Controls::TouchControl control;
  control.controlCamera = Spawn("Camera: {}")->GetComponent<Camera>();
  // The routine works on `control` and `idle`, both locals here, so it has to finish before this
  // function returns.
  const Coroutines::CoroutineHandle routine = Coroutines::GlobalCoroutine::Run(control.ControlRoutine(&idle));
  StepSeconds(2.5f);
  EXPECT_THAT(ShownLines(), Contains(testing::StartsWith("Controls: ")));

  // The routine holds the control, so it ends before the control does.
  idle.isAlive = false;
  Step();
  EXPECT_TRUE(routine->IsComplete());
}

using DevtoolsTest = test::FrameworkTest;

TEST_F(DevtoolsTest, NothingIsMadeOrTimedOutsideDevelopmentBuilds) {
  Spawn("Profiler: {}");
  // Counted after the profiler is spawned, so an equal count below proves that neither Log nor
  // AddDelegate made an object.
  const int objects = scene::objectCount();
  DebugPanel::Log("Speed", 1);
  DebugPanel::AddDelegate("Win", {});
  EXPECT_FALSE(DebugPanel::isActive());
  EXPECT_FALSE(Profiler::Area("Input"));
  EXPECT_EQ(scene::objectCount(), objects);

  // A panel placed in a scene removes itself within a frame here unless onlyInDebugMode is turned
  // off, as it is below.
  const Ref<SceneObject> authored = Spawn("from: DebugPanel");
  Step();
  EXPECT_FALSE(authored);

  Spawn("{from: DebugPanel, DebugPanel: {onlyInDebugMode: false, hideNewCategories: false}}");
  EXPECT_TRUE(DebugPanel::isActive());
  // A panel that is allowed here shows its own values, and still no timings.
  StepSeconds(2.5f);
  const std::vector<std::string> lines = ShownLines();
  EXPECT_THAT(lines, Contains(testing::StartsWith("Unscaled Time: ")));
  // Exactly one FPS line, the panel's own: the spawned profiler must not add another.
  EXPECT_THAT(lines, Contains(testing::StartsWith("FPS: ")).Times(1));
  EXPECT_THAT(lines, testing::Not(Contains(testing::StartsWith("Frame Time: "))));
}

TEST_F(DevtoolsTest, TimesAreWrittenInTheUnitThatSuitsThem) {
  // Times are given in milliseconds: 0.5 is 500 microseconds and 2e-5 is 20 nanoseconds. 5e-7 is
  // half a nanosecond and becomes "~0", while an exact zero is "0". The unit for a negative time
  // follows its size without the sign.
  const std::pair<double, std::string> cases[] = {{1500, "1.50s."},   {1, "1.00ms."}, {0.5, "500.00mcs."}, {0, "0"},
                                                  {2e-5, "20.00ns."}, {5e-7, "~0"},   {-2, "-2.00ms."}};
  for (const auto& [time, text] : cases) EXPECT_EQ(Profiler::AreaProfiler::TimeUnits(time), text);
}

TEST_F(DevtoolsTest, TheSixthFrameAtALowRateDowngradesTheMaterial) {
  const Ref<Renderer> renderer =
      Spawn("{MeshRenderer: {}, DowngradeShader: {material: Shadow}}")->GetComponent<Renderer>();
  FPSMonitor::Initialize();
  float fps = 0;
  // Until nine frames have run there is no true reading: GetFPS returns false and puts 30 into the
  // variable. After them, frames of 0.25 s read as 1 / 0.25 = 4.
  for (int frame = 0; frame < 9; ++frame) {
    EXPECT_FALSE(FPSMonitor::GetFPS(fps));
    EXPECT_EQ(fps, 30);
    engine->RunFrame(0.25f);
  }
  ASSERT_TRUE(FPSMonitor::GetFPS(fps));
  EXPECT_EQ(fps, 4);

  // The nine frames above do not count towards the six, as there was no reading yet. The sixth
  // frame after them sets the material, and the component then switches itself off.
  Step(5);
  EXPECT_FALSE(renderer->sharedMaterial());
  Step();
  EXPECT_TRUE(renderer->sharedMaterial());
  EXPECT_FALSE(renderer->GetComponent<DowngradeShader>()->enabled());

  Step(4);
  FPSMonitor::GetFPS(fps);
  // The reading has returned to exactly 60, so the slow frames no longer weigh in it.
  EXPECT_EQ(fps, 60);
}

TEST_F(DevtoolsTest, AReportIsRefreshedOnLookupAndDroppedWhenThatFails) {
  std::optional<std::string> text = "a\tb";
  // The text is captured by reference and asked for at each lookup, so later changes show up. A
  // tab comes out as three spaces and an empty text as "NULL".
  Reporter::AddTextReport("Text", [&] { return text; });
  Reporter::AddTextReport("Broken", []() -> std::string { throw std::runtime_error("gone"); });
  EXPECT_EQ(Reporter::GetReport("Text")->GetTextReport(), "a   b");
  text = "";
  EXPECT_EQ(Reporter::GetReport("Text")->GetTextReport(), "NULL");
  // Adding a report does not call its function, so "Broken" stays listed until a lookup makes it
  // throw.
  EXPECT_THAT(Reporter::GetActionsList(), ElementsAre("Text", "Broken"));

  // An empty optional counts as a failure, just like a throw, and each failed lookup also takes
  // the report off the list.
  text.reset();
  for (const char* name : {"Text", "Broken", "Unknown"}) EXPECT_FALSE(Reporter::GetReport(name));
  EXPECT_THAT(Reporter::GetActionsList(), IsEmpty());
}

TEST_F(DevtoolsTest, ARecordsReportHoldsItsPresentEntries) {
  struct Purse : Serialization::ISerializable {
    void Serialize(Serialization::Writer& writer) const override { writer.Write("coins", coins); }
    void Deserialize(const Serialization::Reader&) override {}
    int coins = 0;
  } purse;
  SerializableReport::Add("Purse", purse);
  // Changed after Add, so finding "7" proves that the object is written out at lookup. It must
  // therefore outlive the report's use.
  purse.coins = 7;
  const auto report = std::dynamic_pointer_cast<SerializableReport>(Reporter::GetReport("Purse"));
  ASSERT_TRUE(report && report->GetEntry().Find("coins"));
  EXPECT_EQ(report->GetEntry().Find("coins")->value, "7");
}

}  // namespace
