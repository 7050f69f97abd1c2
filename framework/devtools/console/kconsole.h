#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "platform/base/color.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

namespace Ondrix::Console {

// Only hosts the console's commands.
class DebugConsoleUpdater final : public Component {
 public:
  static void Describe(Type<DebugConsoleUpdater>& type);
};

// The developer console: a window in which a line typed into `input` runs as a command, and whatever it writes
// appears in `output`. Its lines are rich text. The debug panel's button "KConsole" opens it, so only a development
// build reaches it.
class KConsole final : public Component {
 public:
  static void Describe(Type<KConsole>& type);

  // The scene's window, or else a copy of the template "KConsole", which starts hidden and outlives the scene.
  static Ref<KConsole> Instance();
  // Runs the commands, so that they go on while the window is hidden.
  static Ref<DebugConsoleUpdater> Updater();
  // Adds the console's button to the debug panel, once the first scene has loaded.
  static void InitializeOnLoad();

  static std::string ColorizeText(std::string_view text, std::optional<Color> color, bool bold, bool italic);
  static std::string Error(std::string_view text);
  static std::string Success(std::string_view text);
  static std::string Alias(std::string_view text);
  static std::string Warning(std::string_view text);

  Ref<Text> output;
  Ref<InputField> input;
  // Shown while no command runs.
  Ref<Button> enter;
  // Shown while one does.
  Ref<Button> cancel;

  // The two lines that say how to start and how to leave.
  void Hello();
  void WriteLine(const std::string& text);
  // Empties the window, and says hello again.
  void Clear();
  // Runs what the input field holds, and keeps the keyboard there.
  void OnSubmit();
  // Runs a line, unless it is blank.
  void OnSubmit(std::string_view command);
  void OnCancel() { cancelRequest_ = true; }

  const std::string& builder() const { return builder_; }
  bool wasFocused() const { return wasFocused_; }
  bool cancelRequest() const { return cancelRequest_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  static inline Ref<KConsole> _Instance;
  static inline Ref<DebugConsoleUpdater> _Updater;

  // Runs on the host, which outlives the window, so it holds the window by reference and ends when it is gone.
  static Routine Execute(Ref<KConsole> console, std::string command);
  void ShowRunning(bool isRunning);

  std::string builder_;
  bool wasFocused_ = false;
  bool cancelRequest_ = false;
  // The output changed, and the view follows its last line.
  bool isScrollDue_ = false;
};

}  // namespace Ondrix::Console
