#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/delayed_access.h"
#include "framework/vocabulary.h"
#include "platform/base/color.h"
#include "platform/content/template.h"
#include "platform/data/format.h"

namespace platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform

namespace Ondrix::DebugTools {

// The developer overlay: named values in categories, a copy of the engine's log, and buttons that anyone may add.
// For the main thread only. Without a panel, as outside development builds, the static calls do nothing.
class DebugPanel final : public Component {
 public:
  static void Describe(Type<DebugPanel>& type);

  static constexpr std::string_view delegatesCategory = "Delegates";

  // The scene's panel, or else a copy of the template "DebugPanel", which outlives the scene.
  static Ref<DebugPanel> Instance();
  static bool isActive();

  // Shows or updates the line of that name in that category.
  static void Log(std::string_view name, std::string_view category, const FormatArgument& message);
  static void Log(std::string_view name, std::string_view category, std::string_view stackTrace,
                  const FormatArgument& message);
  static void Log(std::string_view name, const FormatArgument& message) { Log(name, "N/A", message); }
  // The same name again keeps the button and replaces its action.
  static void AddDelegate(std::string_view name, Callback<> action);
  // Removes the lines. Categories and buttons stay.
  static void Clear();

  bool lockOnStart = true;
  // In the editor only.
  bool ignoreDefLogOnStart = true;
  bool hideNewCategories = true;
  bool onlyInDebugMode = true;
  // Whether the copy of the engine's log is off.
  bool ignoreDefLog = false;

  Template textItemTemplate, buttonItemTemplate, categoryItemTemplate;
  Ref<Transform> logContent, categoryContent;
  Ref<SceneObject> controlPanel;
  Ref<Button> lockButton, unlockButton, clearButton, deflogButton, showAllButton, hideAllButton, closeButton;
  Ref<CanvasGroup> group;
  // Stands outside `group`, so that it takes taps while the rest lets them through.
  Ref<SceneObject> unlockPanel;

  bool locked() const { return locked_; }

  void Awake() override;
  void Update() override;

 private:
  struct Category {
    bool state = false;
    Ref<Button> button;
  };
  struct Message {
    std::string category;
    Ref<Text> display;
  };

  bool isAllowed() const;
  void BindControls();
  void SetLocked(bool locked);
  void SetIgnoreDefLog(bool ignore);
  void HandleLog(const log::Message& message);

  void ShowMessage(std::string_view name, const std::string& category, const FormatArgument& message);
  void ShowButton(const std::string& name, Callback<> action);
  void RefreshButtons();

  // Creates it on first use.
  const Category& GetCategory(const std::string& name);
  void SetCategoryState(const std::string& name, bool state);
  void SetAllCategories(bool state);

  bool locked_ = false;
  Utilities::DelayedAccess updateAccess_{0.5f};
  std::unordered_map<std::string, Category> categories_;
  std::unordered_map<std::string, Message> messages_;
  std::unordered_map<std::string, Ref<Button>> buttons_;
};

}  // namespace Ondrix::DebugTools
