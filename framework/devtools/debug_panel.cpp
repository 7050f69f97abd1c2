/*
 * Shows live values, log messages and buttons on an on-screen panel, grouped by category. The
 * static calls that add a message or a button go through Instance, which finds or makes the panel,
 * and do nothing when it returns none. Values and log texts meet in ShowMessage, which keeps one
 * line for each pair of name and category. GetCategory makes a category and its toggle button on
 * first use. Delegate buttons depend on both the lock and their category, so RefreshButtons runs
 * after a change to either.
 */
#include "framework/devtools/debug_panel.h"

#include <fmt/core.h>

#include "framework/devtools/fps_monitor.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"
#include "platform/text/text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace Ondrix::DebugTools {
namespace {

constexpr char kTemplateName[] = "DebugPanel";
constexpr Color kSystemColor{0.4f, 1, 0.6f, 1};
constexpr Color kWarningColor{0.9f, 0.9f, 0.4f, 1};
constexpr Color kErrorColor{1, 0.4f, 0.4f, 1};
constexpr Color kIgnoringColor{0, 1, 0, 1};
constexpr float kFadedAlpha = 0.5f;

Ref<DebugPanel> instance;

Color ColorOf(std::string_view category) {
  if (category == "System") return kSystemColor;
  if (category == "Warning") return kWarningColor;
  if (category == "Error") return kErrorColor;
  return kWhite;
}

Ref<DebugPanel> PackagedPanel() {
  if (!Template::Exists(kTemplateName)) return {};
  return Template::Load(kTemplateName)->GetComponent<DebugPanel>();
}

Ref<DebugPanel> MakeCopy(const DebugPanel& original) {
  const Ref<SceneObject> copy = Instantiate(original.object());
  copy->name = kTemplateName;
  scene::KeepAcrossLoads(*copy);
  // In the editor a new copy starts inactive, so isActive is false until something activates it.
  if (application::isEditor()) copy->SetActive(false);
  return copy->GetComponent<DebugPanel>();
}

Ref<Button> MakeButton(Template item, Ref<Transform> parent, const std::string& caption) {
  const Ref<SceneObject> object = Instantiate(item, parent);
  object->name = caption;
  object->GetComponentInChildren<Text>()->set_text(caption);
  return object->GetComponent<Button>();
}

}  // namespace

void DebugPanel::Describe(Type<DebugPanel>& type) {
  type.Base<Component>()
      .Field("lockOnStart", &DebugPanel::lockOnStart)
      .Field("ignoreDefLogOnStart", &DebugPanel::ignoreDefLogOnStart)
      .Field("hideNewCategories", &DebugPanel::hideNewCategories)
      .Field("onlyInDebugMode", &DebugPanel::onlyInDebugMode)
      .Field("ignoreDefLog", &DebugPanel::ignoreDefLog)
      .State("locked", &DebugPanel::locked)
      .Field("textItemTemplate", &DebugPanel::textItemTemplate)
      .Field("buttonItemTemplate", &DebugPanel::buttonItemTemplate)
      .Field("categoryItemTemplate", &DebugPanel::categoryItemTemplate)
      .Field("logContent", &DebugPanel::logContent)
      .Field("categoryContent", &DebugPanel::categoryContent)
      .Field("controlPanel", &DebugPanel::controlPanel)
      .Field("lockButton", &DebugPanel::lockButton)
      .Field("unlockButton", &DebugPanel::unlockButton)
      .Field("clearButton", &DebugPanel::clearButton)
      .Field("deflogButton", &DebugPanel::deflogButton)
      .Field("showAllButton", &DebugPanel::showAllButton)
      .Field("hideAllButton", &DebugPanel::hideAllButton)
      .Field("closeButton", &DebugPanel::closeButton)
      .Field("group", &DebugPanel::group)
      .Field("unlockPanel", &DebugPanel::unlockPanel);
}

Ref<DebugPanel> DebugPanel::Instance() {
  if (instance) return instance;
  // A copy that would only remove itself is not made.
  const Ref<DebugPanel> packaged = PackagedPanel();
  if (packaged && !packaged->isAllowed()) return {};

  // One in the scene may not have woken yet.
  instance = scene::FindComponent<DebugPanel>();
  // A panel found in the scene wins over the template. If there is neither, instance stays empty
  // and the next call searches again.
  if (!instance && packaged) instance = MakeCopy(*packaged);
  return instance;
}

bool DebugPanel::isActive() {
  const Ref<DebugPanel> panel = Instance();
  return panel && panel->object().activeSelf();
}

void DebugPanel::Log(std::string_view name, std::string_view category, const FormatArgument& message) {
  if (const Ref<DebugPanel> panel = Instance()) panel->ShowMessage(name, std::string(category), message);
}

void DebugPanel::Log(std::string_view name, std::string_view category, std::string_view stackTrace,
                     const FormatArgument& message) {
  // Tested first so that no text is put together without a panel. Message and stack trace then go
  // out as one message.
  if (Instance()) Log(name, category, fmt::format("{}\n{}", ToText(message), stackTrace));
}

void DebugPanel::AddDelegate(std::string_view name, Callback<> action) {
  if (const Ref<DebugPanel> panel = Instance()) panel->ShowButton(std::string(name), std::move(action));
}

void DebugPanel::Clear() {
  // Uses instance directly, so that clearing never creates a panel. Buttons and categories stay.
  if (!instance) return;
  // The text objects go before the map is emptied, since its entries hold the references used to
  // reach them.
  for (const auto& [key, message] : instance->messages_) Destroy(message.display->object());
  instance->messages_.clear();
}

void DebugPanel::Awake() {
  // A panel that is not allowed leaves before it binds controls or listens to the log.
  if (!isAllowed()) return Destroy(object());
  if (!instance) instance = this;

  group->object().SetActive(true);
  unlockPanel->SetActive(true);
  BindControls();
  SetLocked(lockOnStart);
  // ignoreDefLogOnStart counts only in the editor, while ignoreDefLog applies everywhere.
  SetIgnoreDefLog(ignoreDefLog || (ignoreDefLogOnStart && application::isEditor()));
  // Added last, when ignoreDefLog is settled, so HandleLog filters from the first message it gets.
  log::AddListener(Callback<const log::Message&>(this, &DebugPanel::HandleLog));
}

void DebugPanel::Update() {
  if (!updateAccess_.GetAccess()) return;
  ShowMessage("Unscaled Time", "System", ToText(time::unscaledNow(), "F2"));
  ShowMessage("DeviceID", "System", application::deviceId());
  float fps = 0;
  // GetFPS is called in the condition, so fps is filled before ToText reads it; "-" is shown while
  // it returns false.
  ShowMessage("FPS", "System", FPSMonitor::GetFPS(fps) ? ToText(fps, "F1") : "-");
}

bool DebugPanel::isAllowed() const { return !onlyInDebugMode || application::isDevelopment(); }

void DebugPanel::BindControls() {
  lockButton->onClick.Add(this, [this] { SetLocked(true); });
  unlockButton->onClick.Add(this, [this] { SetLocked(false); });
  clearButton->onClick.Add(this, &DebugPanel::Clear);
  deflogButton->onClick.Add(this, [this] { SetIgnoreDefLog(!ignoreDefLog); });
  showAllButton->onClick.Add(this, [this] { SetAllCategories(true); });
  hideAllButton->onClick.Add(this, [this] { SetAllCategories(false); });
  closeButton->onClick.Add(this, [this] { object().SetActive(false); });
}

// While locked, the panel is faded, lets clicks through to what lies behind it and offers only the
// unlock panel in place of its controls. locked_ must be set before RefreshButtons, which reads
// it.
void DebugPanel::SetLocked(bool locked) {
  locked_ = locked;
  controlPanel->SetActive(!locked);
  categoryContent->object().SetActive(!locked);
  unlockPanel->SetActive(locked);
  group->alpha = locked ? kFadedAlpha : 1;
  group->blocksRaycasts = !locked;
  RefreshButtons();
}

void DebugPanel::SetIgnoreDefLog(bool ignore) {
  ignoreDefLog = ignore;
  deflogButton->GetComponent<Image>()->set_color(ignore ? kIgnoringColor : kWhite);
}

void DebugPanel::HandleLog(const log::Message& message) {
  if (ignoreDefLog) return;
  // Named after its text, so that a repeated message stays one line.
  const std::string name = ToText(static_cast<std::int32_t>(std::hash<std::string>()(message.text)));
  // Any level other than Info and Warning is filed under "Error".
  const char* category = message.level == log::Level::Info      ? "Log"
                         : message.level == log::Level::Warning ? "Warning"
                                                                : "Error";
  ShowMessage(name, category, message.text);
}

void DebugPanel::ShowMessage(std::string_view name, const std::string& category, const FormatArgument& message) {
  // Name "FPS" in category "System" gives the key "FPS_System", so each new value overwrites the
  // same line. A new key creates an empty entry, which is filled below.
  Message& line = messages_[fmt::format("{}_{}", name, category)];
  if (!line.display) {
    line = {category, Instantiate(textItemTemplate, logContent)->GetComponent<Text>()};
    line.display->set_color(ColorOf(category));
  }
  line.display->set_text(fmt::format("{}: {}", name, ToText(message)));
  // The line needs its display by now: for a new category GetCategory runs SetCategoryState, which
  // reaches through the display of every message in that category.
  line.display->object().SetActive(GetCategory(category).state);
}

void DebugPanel::ShowButton(const std::string& name, Callback<> action) {
  Ref<Button>& button = buttons_[name];
  if (!button) button = MakeButton(buttonItemTemplate, logContent, name);
  // Adding a name again replaces its action; without the clearing, a click would run the old
  // action as well.
  button->onClick.Clear();
  button->onClick.Add(std::move(action));
  RefreshButtons();
}

void DebugPanel::RefreshButtons() {
  // Leaves early so that the delegates category, which GetCategory would create, does not appear
  // before there is a button for it. SetLocked gets here from Awake, when there may be none.
  if (buttons_.empty()) return;
  const bool isShown = GetCategory(std::string(delegatesCategory)).state && !locked_;
  for (const auto& [name, button] : buttons_) button->object().SetActive(isShown);
}

const DebugPanel::Category& DebugPanel::GetCategory(const std::string& name) {
  Category& category = categories_[name];
  if (!category.button) {
    // The button must be set before SetCategoryState, which colours it. For the delegates category
    // that call also comes back here through RefreshButtons, and the set button is what ends the
    // recursion.
    category.button = MakeButton(categoryItemTemplate, categoryContent, name);
    // The handler keeps its own copy of the name and looks the state up at each click, so it
    // toggles the current value.
    category.button->onClick.Add(this, [this, name] { SetCategoryState(name, !categories_.at(name).state); });
    SetCategoryState(name, !hideNewCategories);
  }
  return category;
}

void DebugPanel::SetCategoryState(const std::string& name, bool state) {
  // The category must exist already, as at() throws for an unknown name.
  Category& category = categories_.at(name);
  category.state = state;
  // A hidden category keeps its button, faded to half, so that it can be switched on again.
  category.button->GetComponent<Image>()->set_color(ColorOf(name).WithAlpha(state ? 1 : kFadedAlpha));
  for (const auto& [key, message] : messages_) {
    if (message.category == name) message.display->object().SetActive(state);
  }
  if (name == delegatesCategory) RefreshButtons();
}

// Reaches only the categories made so far; one that turns up later starts from hideNewCategories.
void DebugPanel::SetAllCategories(bool state) {
  for (const auto& [name, category] : categories_) SetCategoryState(name, state);
}

}  // namespace Ondrix::DebugTools
