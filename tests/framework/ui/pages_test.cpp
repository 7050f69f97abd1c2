/*
 * Drives a small game UI through its pages and checks which panels are visible, what the history
 * holds, and how time, clips and sound follow. UIAssistant switches between named pages made of
 * CPanel panels, and the fixture launches one scene with four pages for all the tests. They act by
 * taps, by Escape or by direct calls, then step frames. A switch that plays clips keeps the UI
 * busy until these end, so a test settles before it looks at the final state; passing true to
 * `ShowPage` switches at once.
 */
#include "framework/ui/pages/delay_animation.h"
#include "framework/ui/pages/ui_assistant.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/system/journal.h"
#include "platform/ui/widgets/button.h"
#include "tests/framework/framework_test.h"
#include "tests/support/tap.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Both clips last a quarter of a second and scale the panel between 0.5 and 1, so its scale tells
// how far a clip has come.
constexpr const char* kPanel = R"(
UiRect: {anchor: fill}
CPanel: {show: grow, hide: shrink}
ClipPlayer:
  clips:
    grow: {tracks: {.: {scale: {0: 0.5, 0.25: 1}}}}
    shrink: {tracks: {.: {scale: {0: 1, 0.25: 0.5}}}}
)";

constexpr const char* kButton = R"(
UiRect: {size: [200, 80]}
Image: {}
Button: {}
Ondrix.ContentAnimator: {clips: {OnClick: {tracks: {.: {scale: {0: 1, 0.1: 2}}}}}}
Ondrix.ContentSound: {clips: [{name: OnClick, clip: Click}]}
)";

// Shop leaves Coins as it finds it, and Help does the same with Shop, so Help opens on top of it.
// Shop stops the time and Help keeps whatever scale it meets. Coins belongs to the separate module
// Extras. The Shop panel starts active although Menu is the default page, so the start has to hide
// it.
constexpr const char* kScene = R"(
objects:
  - name: Audio
    AudioListener: {}
    AudioSource: {loop: true}
    AudioSource 2: {}
    AudioAssistant:
      sounds: [{name: Click, clips: [Click]}]
      tracks: [{name: Tune, track: music/Menu}]
  - name: UI
    Canvas: {}
    UIAssistant:
      UImodules: [Extras]
      pages:
        - {name: Menu, panels: [Menu, Coins], default_page: true}
        - {name: Shop, panels: [Shop], ignoring_panels: [Coins], soundtrack: Tune, timeScale: 0, tags: [" Save "]}
        - {name: Help, panels: [Help], ignoring_panels: [Shop], setTimeScale: false}
        - {name: Offer, panels: [Offer]}
    children:
      - name: Menu
        from: Panel
        active: false
        children: [{name: OpenShop, from: Button, ShowPageBtn: {page: Shop}}]
      - name: Shop
        from: Panel
        children:
          - {name: OpenHelp, from: Button, UiRect: {position: [0, 100]}, ShowPageBtn: {page: Help}}
          - {name: LeaveShop, from: Button, AndroidBackButton: {isShowPreviousPage: true}}
      - name: Help
        CPanel: {}
        children:
          - {name: LeaveHelp, from: Button, UiRect: {position: [0, -100]}, AndroidBackButton: {isShowPreviousPage: true}}
      - name: Offer
        from: Panel
        active: false
        CPanel: {show: "", hide: ""}
        DelayAnimation: {show: grow, hide: shrink, hideAfterPage: Menu}
  - name: Extras
    children: [{name: Coins, CPanel: {}}]
)";

class PagesTest : public test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The templates must exist before the launch, because the scene's `from: Panel` and `from:
    // Button` refer to them.
    WriteContent("templates/Panel.yaml", kPanel);
    WriteContent("templates/Button.yaml", kButton);
    Launch(kScene);
    StepSeconds(0.1f);
    ui = UIAssistant::Instance();
    // Emptying the journal and subscribing only now keeps the start page out of what the tests
    // record.
    journal::Take();
    UIAssistant::onShowPage.Add(&owner, [this](const UIAssistant::Page& page) { announced.push_back(page.name); });
  }

  // Relies on the search passing over inactive objects, as a hidden panel is one. The names come
  // in the order of the scene, with Coins last.
  std::vector<std::string> Visible() const {
    std::vector<std::string> names;
    for (const Ref<CPanel>& panel : scene::FindComponents<CPanel>()) names.push_back(panel->name());
    return names;
  }
  float ScaleOf(const std::string& panel) const { return ui->GetPanel(panel)->transform().localScale().x; }

  void Tap(const std::string& name) {
    test::Tap(*scene::Find(name));
    Step();
  }
  void PressEscape() {
    input::PressKey(Key::Escape);
    input::ReleaseKey(Key::Escape);
    Step();
  }
  void Settle() {
    ASSERT_TRUE(StepUntil([] { return !UIAssistant::IsBusy(); }, 20));
  }

  Ref<UIAssistant> ui;
  Object owner;
  std::vector<std::string> announced;
};

// The latch comes by value because the routine runs on after the call that made it; the copy
// shares its state with the test's own latch.
Routine OpenWhenStill(Latch still) {
  co_yield CPanel::WaitUntilStill();
  still.Open();
}

TEST_F(PagesTest, ATapSwitchesPagesWithClipsAndSoundsAndEscapeGoesBack) {
  EXPECT_THAT(Visible(), ElementsAre("Menu", "Coins"));
  EXPECT_EQ(ScaleOf("Menu"), 1);

  const Ref<SceneObject> button = scene::Find("OpenShop");
  Tap("OpenShop");
  // Two clips are counted: Menu shrinks while Shop grows.
  EXPECT_EQ(CPanel::uiAnimation, 2);
  EXPECT_GT(button->transform().localScale().x, 1);
  EXPECT_EQ(time::scale(), 0);
  EXPECT_TRUE(ui->GetCurrentPage()->HasTag("save"));

  Step(7);
  EXPECT_THAT(Visible(), ElementsAre("Menu", "Shop", "Coins"));
  // With frames of a sixtieth of a second, eight have passed, one in `Tap` and seven here: 0.5 +
  // 0.5 * (8 / 60) / 0.25 = 0.767. A clip that followed the stopped time would still be at 0.5,
  // and one stepped twice a frame would have reached 1.
  EXPECT_NEAR(ScaleOf("Shop"), 0.77f, 0.01f) << "in real time, and stepped only once a frame";
  Settle();
  EXPECT_THAT(Visible(), ElementsAre("Shop", "Coins"));
  EXPECT_EQ(ScaleOf("Shop"), 1);
  EXPECT_THAT(ui->history(), ElementsAre("Menu", "Shop"));
  EXPECT_THAT(journal::Take(), testing::AllOf(Contains("sound:Click"), Contains("music:Menu")));

  PressEscape();
  Settle();
  EXPECT_THAT(Visible(), ElementsAre("Menu", "Coins"));
  // Going back takes Shop off the history instead of adding Menu again, yet it is announced like
  // any other switch.
  EXPECT_THAT(ui->history(), ElementsAre("Menu"));
  EXPECT_THAT(announced, ElementsAre("Shop", "Menu"));
  EXPECT_EQ(time::scale(), 1);
}

TEST_F(PagesTest, EscapePressesOnlyTheBackButtonEnabledLast) {
  ui->ShowPage("Shop", true);
  Tap("OpenHelp");
  EXPECT_THAT(Visible(), ElementsAre("Shop", "Help"));
  EXPECT_EQ(time::scale(), 0) << "this page leaves the time scale alone";
  PressEscape();
  // Shop is still visible under Help, so both back buttons are enabled. Had both answered, the
  // history would be down to Menu.
  EXPECT_THAT(ui->history(), ElementsAre("Menu", "Shop"));

  scene::Find("LeaveShop")->GetComponent<Button>()->set_interactable(false);
  // A button that is not interactable makes Escape do nothing.
  PressEscape();
  EXPECT_EQ(ui->currentPageName(), "Shop");
}

TEST_F(PagesTest, OnePressGoesBackOnePageWhateverTheOrderOfUpdates) {
  // Help gets a frame before Shop appears, so the two back buttons come up in another order than
  // above. A press that reached both would leave Menu and Help.
  ui->ShowPage("Help", true);
  Step();
  ui->ShowPage("Shop", true);
  ui->ShowPage("Help", true);
  Step();
  PressEscape();
  EXPECT_THAT(ui->history(), ElementsAre("Menu", "Help", "Shop"));
}

TEST_F(PagesTest, ABackButtonWithoutAPageRunsWhatIsBoundToIt) {
  // This back button names no page and does not ask for the previous one, so Escape runs the
  // Button's own action, which switches its object off.
  Spawn(
      R"({from: Button, AndroidBackButton: {}, Button: {actions: [{target: ., call: SceneObject.SetActive, with: false}]},
           name: Close})");
  PressEscape();
  EXPECT_FALSE(scene::Find("Close"));
}

TEST_F(PagesTest, NeedlessAndUntimelySwitchesAreDropped) {
  // In turn: the page is already shown, the name differs in case from any page, and there is
  // nothing before Menu to go back to.
  ui->ShowPage("Menu");
  ui->ShowPage("shop");
  ui->ShowPreviousPage();
  EXPECT_THAT(announced, IsEmpty());

  ui->ShowPage("Shop");
  Latch still;
  ui->StartRoutine(OpenWhenStill(still));
  // While the clips of the first switch run, a further page, a step back and Escape are dropped,
  // not queued, so `announced` holds Shop alone further down.
  ui->ShowPage("Help");
  ui->ShowPreviousPage();
  PressEscape();
  EXPECT_FALSE(still.isOpen());
  Settle();
  EXPECT_TRUE(still.isOpen());

  UIAssistant::ProtectPreviousPage = true;
  Tap("OpenHelp");
  Tap("LeaveShop");
  PressEscape();
  EXPECT_THAT(announced, ElementsAre("Shop"));
  ui->ShowPage("Help");
  EXPECT_THAT(announced, ElementsAre("Shop", "Help")) << "the protection binds only buttons and flows";
}

TEST_F(PagesTest, TheHistoryKeepsTheLastHundredPages) {
  for (int round = 0; round < 50; ++round) {
    ui->ShowPage("Shop", true);
    ui->ShowPage("Help", true);
  }
  // Menu and the hundred pages after it make 101, so Menu has dropped out at the front.
  EXPECT_EQ(ui->history().size(), 100);
  EXPECT_EQ(ui->history().front(), "Shop");

  ui->ShowPreviousPage();
  // Shop is first added as page 101, which pushes out the oldest and leaves 100; then the page
  // left behind and the repeated Shop come off, which makes 98.
  EXPECT_EQ(ui->history().size(), 98) << "the switch back pushed the oldest one out";
  EXPECT_EQ(ui->history().front(), "Help");
  EXPECT_EQ(ui->currentPageName(), "Shop");
}

TEST_F(PagesTest, AFrozenPanelStaysUntilItIsHiddenByHand) {
  // Freezing protects the panel from a change of page, but not from `HideAll`.
  ui->FreezPanel("Menu", true);
  ui->ShowPage("Help", true);
  EXPECT_THAT(Visible(), ElementsAre("Menu", "Help"));
  ui->HideAll(true);
  EXPECT_THAT(Visible(), IsEmpty());
  ui->SetPanelVisible("Menu", true, true);
  ui->ShowPage("Shop", true);
  EXPECT_THAT(Visible(), ElementsAre("Shop")) << "showing it thawed it";
}

TEST_F(PagesTest, APanelOnItsWayOutEndsHidden) {
  const Ref<CPanel> menu = ui->GetPanel("Menu");
  menu->SetVisible(false, false);
  Step(3);
  // Neither showing the panel nor playing a clip interrupts the one that hides it: the count stays
  // at 1 and the panel ends inactive.
  menu->SetVisible(true, false);
  menu->Play("grow");
  EXPECT_EQ(CPanel::uiAnimation, 1);
  Settle();
  EXPECT_FALSE(menu->object().activeSelf());
}

TEST_F(PagesTest, AClipThatIsCutShortReleasesTheUI) {
  ui->ShowPage("Shop");
  Step(3);
  // Switching the UI off in the middle of a switch ends it as if the clips had run out: Menu is
  // hidden, Shop has its full scale, and nothing counts as running.
  ui->object().SetActive(false);
  EXPECT_EQ(CPanel::uiAnimation, 0);
  ui->object().SetActive(true);
  EXPECT_THAT(Visible(), ElementsAre("Shop", "Coins"));
  EXPECT_EQ(ScaleOf("Shop"), 1);

  ui->ShowPage("Offer");
  EXPECT_TRUE(UIAssistant::ProtectPreviousPage);
  EXPECT_EQ(CPanel::uiAnimation, 1);
  // `IsBusy` is asked without an instance, so what it reports can outlive the UI; destroying the
  // object has to release it.
  Destroy(ui->object());
  Step();
  EXPECT_FALSE(UIAssistant::IsBusy());
}

TEST_F(PagesTest, APopUpProtectsThePageAndLeadsOnWhenItHasClosed) {
  // The page itself appears at once, but the pop-up still plays its own opening clip, and until
  // that ends `Hide` is ignored.
  ui->ShowPage("Offer", true);
  const Ref<DelayAnimation> popUp = scene::FindComponent<DelayAnimation>();
  popUp->Hide();
  Settle();
  EXPECT_THAT(Visible(), ElementsAre("Offer")) << "it was still opening";

  popUp->Hide();
  Step(5);
  EXPECT_TRUE(UIAssistant::ProtectPreviousPage);
  EXPECT_EQ(ui->currentPageName(), "Offer");
  // Shrinking the pop-up and growing Menu take 0.25 seconds each, so 0.6 covers both. The
  // protection lasts until then, and `hideAfterPage` names the page that follows.
  StepSeconds(0.6f);
  EXPECT_FALSE(UIAssistant::IsBusy());
  EXPECT_THAT(Visible(), ElementsAre("Menu", "Coins"));
}

TEST_F(PagesTest, AClipThatThePlayerLacksFailsTheLoad) {
  // The clips are looked up at load and not when first played, so even an inactive panel fails.
  // The message carries the place in the YAML file.
  for (const char* yaml : {"{from: Panel, CPanel: {hide: fade}}", "{from: Panel, DelayAnimation: {show: fade}}",
                           "{CPanel: {show: fade}, active: false}"}) {
    EXPECT_THAT([&] { Spawn(yaml); },
                ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".yaml:"), HasSubstr("has no clip 'fade'"))));
  }
}

}  // namespace
