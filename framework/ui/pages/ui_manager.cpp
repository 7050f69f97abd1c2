/*
 * Runs the framework's pages from set-up to the effects of each switch. `Initialize` collects the
 * panels, shows the default page and creates the fallback camera; `BeforeSwitch` calls it too, so
 * an early switch finds the manager ready. After a switch, `Announce` refreshes the UI, raises the
 * event and queues the easing of the time scale on `thread_`. The camera methods look up the
 * tagged canvases anew on each call.
 */
#include "framework/ui/pages/ui_manager.h"

#include <cmath>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/devtools/console/kconsole.h"
#include "framework/runtime/content/asset_manager.h"
#include "framework/runtime/object_tag.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace Ondrix::UI {
namespace {

// Per second of real time: with a frame of 0.1 s, a scale of 1 on its way to 0 becomes 0.7 and
// then 0.49.
constexpr float kEasingRate = 3;
constexpr float kSnapDistance = 0.005f;

std::vector<Ref<Canvas>> TaggedCanvases() {
  std::vector<Ref<Canvas>> canvases = Utilities::ObjectTag::GetAll<Canvas>("SetUICamera");
  // Null entries go, so callers can use each canvas unchecked.
  std::erase_if(canvases, std::logical_not());
  return canvases;
}

}  // namespace

void UIManagerPage::Describe(Type<UIManagerPage>& type) { type.Base<BasicPage>().Field("ID", &UIManagerPage::ID); }

void UIManager::Describe(Type<UIManager>& type) {
  type.Base<PageManager>()
      .Field("showDefaultPage", &UIManager::showDefaultPage)
      .Action("ShowDefaultPage", &UIManager::ShowDefaultPage);
}

std::string UIManager::ShowPageCommand(const std::string& pageName) {
  using Console::KConsole;
  const Ref<UIManager> manager = Instance();
  if (!manager) return KConsole::Error("There is no UIManager in this scene");
  const Page* page = manager->FindPage(pageName);
  if (!page) return KConsole::Error("There is no page '" + pageName + "'");
  // `ShowPage` would drop the switch silently, so the command checks first in order to report it.
  if (UIPanel::IsAnyPlaying()) return KConsole::Error("A panel is still moving; try again");
  manager->ShowPage(*page, false);
  return KConsole::Success("Success!");
}

void UIManager::Start() { Initialize(); }

void UIManager::OnDestroy() {
  // The events are static, so their listeners would otherwise outlive this object.
  onScreenResize.Clear();
  onShowPage.Clear();
}

void UIManager::Initialize() {
  // The flag is set before the work, because `ShowDefaultPage` below comes back here through
  // `BeforeSwitch`.
  if (std::exchange(isInitialized_, true)) return;
  Coroutines::GlobalCoroutine::Run(RunThread());
  CollectPanels();
  // `SetVisible` ignores a panel that is already in the wanted state, so panels must start
  // inactive for the default page to play their show clips.
  for (const Ref<UIPanel>& panel : panels()) panel->object().SetActive(false);
  if (showDefaultPage) ShowDefaultPage(false);

  defaultUICamera_ = ContentManager::AssetManager::Create<Camera>();
  if (!defaultUICamera_) return;
  defaultUICamera_->object().name = "DefaultUICamera";
  SetUICamera(defaultUICamera_);
}

// As a method, it ends with the manager.
Routine UIManager::RunThread() { co_yield thread_.AsRoutine(); }

Routine UIManager::WaitAnimation() { co_yield UIPanel::WaitUntilStill(); }

void UIManager::BeforeSwitch() { Initialize(); }

void UIManager::Announce(const Page& page) {
  RefreshUI();
  onShowPage(page);
  if (!page.setTimeScale) return;
  // An easing still under way reads this member every frame, so a new page redirects it at once.
  // The routine queued next then finds little or nothing left to do.
  targetTimeScale_ = std::max(page.timeScale, 0.0f);
  thread_.AddInQueue(EaseTimeScale());
}

Routine UIManager::EaseTimeScale() {
  while (std::abs(targetTimeScale_ - time::scale()) > kSnapDistance) {
    // A long frame must not swing past the target.
    time::set_scale(std::lerp(time::scale(), targetTimeScale_, std::min(time::unscaledDelta() * kEasingRate, 1.0f)));
    co_yield NextFrame();
  }
  time::set_scale(targetTimeScale_);
}

void UIManager::SetUICamera(Ref<Camera> camera) {
  if (!camera) camera = defaultUICamera_;
  for (const Ref<Canvas>& canvas : TaggedCanvases()) canvas->set_camera(camera);
  if (defaultUICamera_) defaultUICamera_->object().SetActive(camera == defaultUICamera_);
}

void UIManager::RemoveUICamera(Ref<Camera> camera) {
  if (!camera) return;
  bool isDefaultInUse = false;
  for (const Ref<Canvas>& canvas : TaggedCanvases()) {
    if (canvas->camera() == camera) canvas->set_camera(defaultUICamera_);
    // Read after the replacement, so a canvas just handed the default camera counts as using it.
    // The camera is switched off if no canvas does.
    isDefaultInUse |= canvas->camera() == defaultUICamera_;
  }
  if (defaultUICamera_) defaultUICamera_->object().SetActive(isDefaultInUse);
}

}  // namespace Ondrix::UI
