#include "framework/devtools/console/kconsole.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/devtools/console/commands.h"
#include "framework/devtools/debug_panel.h"
#include "platform/content/template.h"
#include "platform/data/format.h"
#include "platform/data/strings.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Ondrix::Console {
namespace {

constexpr char kTemplateName[] = "KConsole";
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

int ToByte(float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255); }

Ref<KConsole> MakeCopy() {
  const Ref<SceneObject> copy = Instantiate(Template::Load(kTemplateName));
  copy->SetActive(false);
  copy->name = kTemplateName;
  copy->transform().ResetLocal();
  scene::KeepAcrossLoads(*copy);
  return copy->GetComponent<KConsole>();
}

void OpenFromPanel() {
  if (const Ref<DebugTools::DebugPanel> panel = DebugTools::DebugPanel::Instance()) panel->lockButton->Click();
  if (const Ref<KConsole> console = KConsole::Instance()) console->object().SetActive(true);
}

}  // namespace

void DebugConsoleUpdater::Describe(Type<DebugConsoleUpdater>& type) { type.Base<Component>(); }

void KConsole::Describe(Type<KConsole>& type) {
  type.Base<Component>()
      .Field("output", &KConsole::output)
      .Field("input", &KConsole::input)
      .Field("enter", &KConsole::enter)
      .Field("cancel", &KConsole::cancel)
      .State("builder", &KConsole::builder)
      .State("wasFocused", &KConsole::wasFocused)
      .State("cancelRequest", &KConsole::cancelRequest)
      .Action("OnCancel", &KConsole::OnCancel);
}

Ref<KConsole> KConsole::Instance() {
  if (_Instance) return _Instance;
  _Instance = scene::FindComponent<KConsole>();
  if (!_Instance && Template::Exists(kTemplateName)) _Instance = MakeCopy();
  return _Instance;
}

Ref<DebugConsoleUpdater> KConsole::Updater() {
  if (_Updater) return _Updater;
  _Updater = scene::FindComponent<DebugConsoleUpdater>();
  if (!_Updater) {
    const Ref<SceneObject> host = SceneObject::Create("DebugConsoleUpdater");
    scene::KeepAcrossLoads(*host);
    _Updater = host->AddComponent<DebugConsoleUpdater>();
  }
  return _Updater;
}

void KConsole::InitializeOnLoad() {
  DebugTools::DebugPanel::AddDelegate("KConsole", Callback<>::Unowned(OpenFromPanel));
}

std::string KConsole::ColorizeText(std::string_view text, std::optional<Color> color, bool bold, bool italic) {
  std::string styled(text);
  if (italic) styled = "<i>" + styled + "</i>";
  if (bold) styled = "<b>" + styled + "</b>";
  if (!color) return styled;
  return Format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>", ToByte(color->r), ToByte(color->g), ToByte(color->b),
                ToByte(color->a)) +
         styled + "</color>";
}

std::string KConsole::Error(std::string_view text) { return ColorizeText(text, kRed, false, true); }
std::string KConsole::Success(std::string_view text) { return ColorizeText(text, kGreen, true, false); }
std::string KConsole::Alias(std::string_view text) { return ColorizeText(text, kCyan, false, false); }
std::string KConsole::Warning(std::string_view text) { return ColorizeText(text, kYellow, false, true); }

void KConsole::Hello() {
  WriteLine(ColorizeText("Write 'help' to see the command list.", kGrey, false, false));
  WriteLine(ColorizeText("Write 'hide' to close the console.", kGrey, false, false));
}

void KConsole::WriteLine(const std::string& text) {
  builder_ += text;
  builder_ += '\n';
  output->set_text(strings::Trim(builder_));
  isScrollDue_ = true;
}

void KConsole::Clear() {
  builder_.clear();
  output->set_text("");
  Hello();
}

void KConsole::OnSubmit() {
  const std::string command = input->text();
  input->set_text("");
  input->Focus();
  OnSubmit(command);
}

void KConsole::OnSubmit(std::string_view command) {
  command = strings::Trim(command);
  if (command.empty()) return;
  WriteLine(fmt::format("<i>> {}</i>", command));
  Updater()->StartRoutine(Execute(this, std::string(command)));
}

void KConsole::Awake() {
  if (!_Instance) _Instance = this;
  enter->onClick.Add(this, [this] { OnSubmit(); });
  cancel->onClick.Add(this, &KConsole::OnCancel);
  output->set_text("");
  input->set_text("");
}

void KConsole::OnEnable() {
  ShowRunning(false);
  cancelRequest_ = false;
  Hello();
}

void KConsole::Update() {
  if (wasFocused_ && input::IsDown(Key::Return)) OnSubmit();
  wasFocused_ = input->isFocused();
}

void KConsole::LateUpdate() {
  if (!std::exchange(isScrollDue_, false)) return;
  if (const Ref<ScrollView> view = output->object().GetComponentInParent<ScrollView>()) {
    layout::UpdateNow();
    view->set_normalizedPosition(1);
  }
}

Routine KConsole::Execute(Ref<KConsole> console, std::string command) {
  console->ShowRunning(true);
  console->cancelRequest_ = false;
  Routine logic = Commands::Execute(std::move(command), {&*console, &KConsole::WriteLine});
  while (logic.Resume() && console && !console->cancelRequest_) co_yield std::move(logic.wait());
  if (!console) co_return;
  console->cancelRequest_ = false;
  console->ShowRunning(false);
}

void KConsole::ShowRunning(bool isRunning) {
  enter->object().SetActive(!isRunning);
  cancel->object().SetActive(isRunning);
}

}  // namespace Ondrix::Console
