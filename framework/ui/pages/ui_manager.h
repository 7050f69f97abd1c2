#pragma once

#include <string>

#include "framework/core/coroutines/coroutine_thread.h"
#include "framework/runtime/ui_refresh.h"
#include "framework/ui/pages/page.h"
#include "framework/ui/pages/page_manager.h"
#include "framework/ui/pages/ui_panel.h"

namespace platform {
class Camera;
}

namespace Ondrix::UI {

// `UIManager::Page`.
struct UIManagerPage : BasicPage<UIPanel> {
  static void Describe(Type<UIManagerPage>& type);

  const std::string& ToString() const { return name; }

  int ID = 0;
};

// The framework's own page manager: it eases the time scale, refreshes the UI and lends the canvases a camera. Its
// events lose their listeners when it is destroyed.
class UIManager : public PageManager<UIManager, UIManagerPage, UIPanel> {
 public:
  static void Describe(Type<UIManager>& type);

  static void AddRefresh(Ref<IUIRefresh> refresh) { UI::AddRefresh(refresh); }
  static void RemoveRefresh(Ref<IUIRefresh> refresh) { UI::RemoveRefresh(refresh); }
  static void RefreshUI() { UI::RefreshUI(); }

  // The console's "ui show".
  static std::string ShowPageCommand(const std::string& pageName);

  bool showDefaultPage = true;

  // Runs once: before the first frame, or at an earlier switch.
  void Initialize();
  Routine WaitAnimation();

  // For the canvases tagged "SetUICamera". Without a camera they get the default one, which is active while in use.
  void SetUICamera(Ref<Camera> camera);
  void RemoveUICamera(Ref<Camera> camera);

  void Start() override;
  void OnDestroy() override;

 private:
  void BeforeSwitch() override;
  void Announce(const Page& page) override;
  Routine RunThread();
  Routine EaseTimeScale();

  Coroutines::CoroutineThread thread_{"UI"};
  bool isInitialized_ = false;
  float targetTimeScale_ = 1;
  Ref<Camera> defaultUICamera_;
};

}  // namespace Ondrix::UI
