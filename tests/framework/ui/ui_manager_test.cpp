/*
 * Drives the page manager through small scenes and checks what a switch of pages does to panels,
 * sounds, the time scale, the canvas camera and listeners. The manager tests build a scene from
 * text, step the engine by frames or seconds, and read the outcome from the scene, the journal and
 * the clock. Refresh entries and page listeners are registered through static members of
 * UIManager, so the registry tests near the end need no manager at all. The steps between calls
 * matter, because a page request made while a switch is still running is refused.
 */
#include "framework/ui/pages/ui_manager.h"

#include "framework/devtools/console/kconsole.h"
#include "framework/devtools/console/quick_command.h"
#include "framework/runtime/content/asset_manager.h"
#include "framework/runtime/object_tag.h"
#include "platform/content/type_table.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/system/journal.h"
#include "platform/ui/canvas.h"
#include "tests/framework/framework_test.h"

namespace {

using Ondrix::UIPanel;
using Ondrix::Console::KConsole;
using Ondrix::Console::QuickCommand;
using Ondrix::UI::UIManager;
using Ondrix::UI::UIRefresh;
using testing::ElementsAre;
using testing::StartsWith;

// Main animates in and out over a quarter of a second, while Pause has just a sound for its
// showing. Main's clips ignore the time scale because Pause brings it down to 0, and Main must
// still be able to grow back from 0.5 to 1 when it returns.
constexpr const char* kScene = R"(
objects:
  - name: Audio
    AudioListener: {}
    AudioSource: {}
    AudioSource 2: {}
    AudioAssistant: {sounds: [{name: Click, clips: [Click]}]}
  - name: UI
    Canvas: {}
    ObjectTag: {tag: SetUICamera}
    UIManager:
      pages:
        - {name: MainMenu, panels: [Main], default_page: true}
        - {name: Pause, panels: [Pause], timeScale: -1}
    children:
      - name: Main
        UIPanel: {}
        Ondrix.ContentAnimator:
          ignoreTimeScale: true
          clips:
            PanelShow: {tracks: {.: {scale: {0: 0.5, 0.25: 1}}}}
            PanelHide: {tracks: {.: {scale: {0: 1, 0.25: 0.5}}}}
      - name: Pause
        UIPanel: {}
        Ondrix.ContentSound: {clips: [{name: PanelShow, clip: Click}]}
)";

class UIManagerTest : public test::FrameworkTest {
 protected:
  // Half a second outlasts the 0.25 second PanelShow clip of the default page, so a test starts
  // with no switch running and its first ShowPage is accepted.
  Ref<UIManager> LaunchManager() {
    Launch(kScene);
    StepSeconds(0.5f);
    return UIManager::Instance();
  }
};

// Runs the line through the first marked command that accepts it and joins the pieces of text its
// routine yields. A line that no command accepts gives "not found", which differs from a command
// that ran and answered with an error.
std::string Answer(const std::string& line) {
  for (const QuickCommand& command : TypeTable::Instance().Marked<QuickCommand>()) {
    Ondrix::Console::TextRoutine logic;
    if (!command.TryExecute(line, logic)) continue;
    std::string answer;
    while (logic.MoveNext()) answer += std::get<std::string>(logic.current());
    return answer;
  }
  return "not found";
}

TEST_F(UIManagerTest, ASwitchPlaysPanelsRefreshesAndEasesTheTimeScale) {
  const Ref<UIManager> ui = LaunchManager();
  EXPECT_FALSE(scene::Find("Pause"));
  std::vector<std::string> calls;
  UIRefresh refresh([&] { calls.emplace_back("refresh"); });
  UIManager::AddRefresh(refresh);
  UIManager::onShowPage.Add(&refresh, [&](const UIManager::Page& page) { calls.push_back(page.ToString()); });

  ui->ShowPage("Pause");
  // Comes in the same frame as the switch to Pause, so it is ignored: the calls below hold one
  // refresh and one page, not two of each.
  ui->ShowPreviousPage();
  EXPECT_THAT(calls, ElementsAre("refresh", "Pause"));
  EXPECT_THAT(journal::Take(), ElementsAre("sound:Click"));
  // Main is still playing its hide clip here, so both panels are active. After 20 more frames the
  // clip has ended and Main can no longer be found.
  EXPECT_TRUE(scene::Find("Pause") && scene::Find("Main"));

  Step(20);
  EXPECT_NEAR(time::scale(), 0.36f, 0.02f);
  EXPECT_FALSE(scene::Find("Main"));
  StepSeconds(2);
  // The page asks for -1, yet the easing comes to rest at exactly 0.
  EXPECT_EQ(time::scale(), 0);

  ui->ShowPreviousPage();
  StepSeconds(2);
  EXPECT_EQ(time::scale(), 1);
  // PanelHide left the scale at 0.5, so a 1 here shows that PanelShow ran to its end although time
  // stood still when it began.
  EXPECT_EQ(scene::Find("Main")->transform().localScale().x, 1);
}

TEST_F(UIManagerTest, ADestroyedManagerLeavesNothingBehind) {
  const Ref<UIManager> ui = LaunchManager();
  ui->ShowPage("Pause");
  // Three frames are fewer than the hide clip needs, so the manager is destroyed in the middle of
  // the panel animation and of the easing.
  Step(3);
  Object listener;
  // Added after Pause was announced. The second manager's default page must not reach it, although
  // the listener object itself is still alive.
  UIManager::onShowPage.Add(&listener, [](const UIManager::Page&) { ADD_FAILURE(); });
  Destroy(ui->object());
  Step();
  const float scale = time::scale();

  // With setTimeScale off, the new page leaves the scale where the interrupted easing stopped. A
  // change from the saved value would mean that the easing had outlived its manager.
  Spawn("UIManager: {pages: [{name: Only, default_page: true, setTimeScale: false}]}");
  Step(5);
  // The counter is static, so an animation cut short by the destruction has to give back its
  // share, or it would stay above 0 for the next manager.
  EXPECT_EQ(UIPanel::uiAnimation, 0);
  EXPECT_EQ(time::scale(), scale);
  EXPECT_THAT(UIManager::Instance()->history(), ElementsAre("Only"));
}

TEST_F(UIManagerTest, TaggedCanvasesFallBackOnTheDefaultCamera) {
  WriteContent("templates/Eye.yaml", "Camera: {}");
  auto& assets = Ondrix::ContentManager::AssetManager::Instance();
  assets.aItems.emplace_back().item.prefab = Template::Load("Eye");
  assets.Initialize();
  // In the first scene the manager starts before the launch has collected the tags.
  Ondrix::Utilities::ObjectTag::Initialize();
  const Ref<UIManager> ui = LaunchManager();
  const Ref<Canvas> canvas = ui->GetComponent<Canvas>();
  const Ref<Camera> fallback = canvas->camera();
  ASSERT_TRUE(fallback);
  // The template is named Eye, so the fallback camera does not keep the name of its template.
  EXPECT_EQ(fallback->name(), "DefaultUICamera");

  const Ref<Camera> other = Spawn("Camera: {}")->GetComponent<Camera>();
  // There are two ways back to the fallback: removing the camera in use, or setting none. Either
  // must also switch the fallback's object on again, since it is inactive while another camera
  // serves the canvas.
  for (const bool isRemoved : {true, false}) {
    ui->SetUICamera(other);
    EXPECT_TRUE(canvas->camera() == other && !fallback->object().activeSelf());
    isRemoved ? ui->RemoveUICamera(other) : ui->SetUICamera(nullptr);
    EXPECT_TRUE(canvas->camera() == fallback && fallback->object().activeSelf());
  }
}

TEST_F(UIManagerTest, TheConsoleCommandSucceedsOnlyWhenThePageIsShown) {
  const auto isError = StartsWith("<color=#FF0000FF><i>");
  // No manager exists yet. The command still accepts the line and answers with an error.
  EXPECT_THAT(Answer("ui show Pause"), isError);
  const Ref<UIManager> ui = LaunchManager();
  EXPECT_THAT(Answer("ui show Nowhere"), isError);
  // Matching minds the case and needs a page name, but the command may stand anywhere in the line,
  // as "please ui show Pause" shows.
  EXPECT_EQ(Answer("UI SHOW Pause"), "not found");
  EXPECT_EQ(Answer("ui show"), "not found");

  EXPECT_EQ(Answer("please ui show Pause"), "<color=#00FF00FF><b>Success!</b></color>");
  // MainMenu exists, but the switch to Pause has not had a frame to finish, so the request is
  // refused and Pause stays current.
  EXPECT_THAT(Answer("ui show MainMenu"), isError);
  EXPECT_EQ(ui->currentPageName(), "Pause");
  EXPECT_EQ(TypeTable::Instance().Marked<QuickCommand>().front().Help(), "ui show MainMenu - Show 'MainMenu' page");
}

TEST(ConsoleColorsTest, ChannelsAreTruncated) {
  EXPECT_EQ(KConsole::Warning("x"), "<color=#FFEB04FF><i>x</i></color>");
  EXPECT_EQ(KConsole::Alias("x"), "<color=#00FFFFFF>x</color>");
  // 0.5 * 255 is 127.5, which is cut to 127, or 7F; rounding would give 80. Bold encloses italic
  // when both are asked for.
  EXPECT_EQ(KConsole::ColorizeText("x", Color{0.5f, 0.5f, 0.5f, 1}, true, true),
            "<color=#7F7F7FFF><b><i>x</i></b></color>");
}

using UIRefreshTest = test::FrameworkTest;

// In the first pass the nested refresh adds nothing, and both entries of twice still run although
// one was removed before their turn. The late entry runs at the end of that same pass, which gives
// "mttl". The second pass has lost the meddler and one of the two entries of twice, which leaves
// "tl".
TEST_F(UIRefreshTest, ChangesDuringAPassWaitForItsEnd) {
  std::string calls;
  UIRefresh late([&] { calls += 'l'; });
  UIRefresh twice([&] { calls += 't'; });
  UIRefresh disabled([&] { calls += 'd'; }, [] { return false; });
  UIRefresh meddler([&] {
    calls += 'm';
    UIManager::RefreshUI();
    UIManager::AddRefresh(late);
    UIManager::RemoveRefresh(twice);
    UIManager::RemoveRefresh(meddler);
  });
  for (UIRefresh* refresh : {&meddler, &twice, &disabled, &twice}) UIManager::AddRefresh(refresh);

  UIManager::RefreshUI();
  EXPECT_EQ(std::exchange(calls, ""), "mttl");
  UIManager::RefreshUI();
  EXPECT_EQ(calls, "tl");
}

TEST_F(UIRefreshTest, NeitherAFailureNorADestroyedObjectStopsTheRegistry) {
  int calls = 0;
  UIRefresh failing([] { throw std::runtime_error("broken"); });
  auto gone = std::make_unique<UIRefresh>([] { ADD_FAILURE(); });
  UIRefresh sound([&] { ++calls; });
  // The order matters: the sound entry comes after the one that throws and the one that is
  // destroyed, so it is reached just when neither stops the pass.
  for (UIRefresh* refresh : {&failing, gone.get(), &sound}) UIManager::AddRefresh(refresh);
  gone.reset();

  // One error for each of the two passes, so an entry that throws stays registered. The destroyed
  // entry logs nothing.
  ExpectLoggedErrors(2);
  UIManager::RefreshUI();
  UIManager::RefreshUI();
  EXPECT_EQ(calls, 2);
}

}  // namespace
