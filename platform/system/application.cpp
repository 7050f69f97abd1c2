/*
 * Holds the process-wide facts about the application in one State and passes requests on to SDL.
 * Start fills the State from the engine's options and prepares the data folder. It must run before
 * dataDir or deviceId is asked for, and the settings must be readable by then, since the default
 * folder is named after the product. A simulated run leaves the desktop alone: clipboard and
 * screen saver calls stop at HasDesktop, and addresses are only recorded.
 */
#include "platform/system/application.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/data/utf8.h"
#include "platform/engine.h"
#include "platform/system/files.h"
#include "platform/system/journal.h"
#include "platform/system/random.h"
#include "platform/system/settings.h"

namespace platform::application {
namespace {

struct State {
  std::string dataDir;
  SystemLanguage language = SystemLanguage::English;
  PlatformKind platformKind = PlatformKind::Desktop;
  bool isEditor = false;
  bool isDevelopment = false;
  bool isSimulated = false;
  int targetFrameRate = -1;
  int sleepTimeout = kSystemSleep;
  bool runInBackground = false;
  std::string clipboard;
};

State state;

std::atomic<bool> quitRequested;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// SDL's clipboard and screen saver belong to its video part, so both wait until that is
// initialised.
bool HasDesktop() { return !state.isSimulated && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// An explicit option wins, then the fixed English of a simulated run, then the environment. An
// option that names no language stops the start instead of falling back.
SystemLanguage ChooseLanguage(const EngineOptions& options) {
  if (!options.language.empty()) {
    if (const auto language = ParseLanguage(options.language)) return *language;
    throw StartupError(fmt::format("There is no language '{}'; give its English name, as 'German'.", options.language));
  }
  // A simulated run is the same on every computer.
  if (options.isSimulated) return SystemLanguage::English;
  // The first variable that is not empty decides, in the POSIX order of precedence. If
  // LanguageOfLocale does not know its locale, the result is Unknown and the next variable is not
  // tried.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string locale = Environment(name); !locale.empty()) return LanguageOfLocale(locale);
  }
  return SystemLanguage::English;
}

std::string DefaultDataDir() {
  const std::string name = utf8::ToLower(productName());
  // A relative path is ignored, as the XDG rules ask, and HOME is used instead.
  if (const std::string base = Environment("XDG_DATA_HOME"); base.starts_with('/')) return files::Join(base, name);
  const std::string home = Environment("HOME");
  if (home.empty()) throw StartupError("HOME is not set; name a folder for saved games with --data-dir.");
  return files::Join(home, ".local/share/" + name);
}

void PrepareDataDir(const std::string& path) {
  try {
    files::CreateFolder(path);
  } catch (const files::Error& error) {
    throw StartupError(fmt::format("{}; name another folder for saved games with --data-dir.", error.what()));
  }
  // The old saves can still be played; each file that fails to be written says so.
  if (access(path.c_str(), R_OK | W_OK | X_OK) != 0) return;
  // A process that was killed while saving may have left them.
  files::RemoveDrafts(path);
}

// The fresh id is made first, since its length is what a stored one is checked against. A file
// that cannot be read is replaced without a word, one of another size with a warning.
std::string LoadDeviceId() {
  const std::string path = files::Join(dataDir(), "device-id");
  std::string id = random::NewId().ToString();
  const auto stored = files::TryRead(path);
  if (stored && stored->size() == id.size()) return *stored;
  if (stored) log::Warning(fmt::format("The device id in {} cannot be read and is made afresh.", path));
  log::Guard([&] { files::Replace(path, id); });
  return id;
}

}  // namespace

const std::string& productName() { return settings::Get("productName"); }
const std::string& version() { return settings::Get("version"); }
const std::string& companyName() { return settings::Get("companyName"); }
const std::string& identifier() { return settings::Get("identifier"); }

const std::string& deviceId() {
  // Loaded at the first call and kept for the life of the process. A call before Start would look
  // for the file without a data folder.
  static const std::string id = LoadDeviceId();
  return id;
}

SystemLanguage systemLanguage() { return state.language; }

const std::string& dataDir() { return state.dataDir; }

const std::string& packagePath() {
  // The link leads to the running program itself, so the result does not depend on the working
  // directory.
  static const std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return path;
}

PlatformKind platformKind() { return state.platformKind; }
void set_platformKind(PlatformKind kind) { state.platformKind = kind; }
bool isMobile() { return state.platformKind != PlatformKind::Desktop; }
bool isEditor() { return state.isEditor; }
void set_isEditor(bool isEditor) { state.isEditor = isEditor; }

bool isDevelopment() { return state.isDevelopment; }
bool isSimulated() { return state.isSimulated; }

int targetFrameRate() { return state.targetFrameRate; }
void set_targetFrameRate(int rate) { state.targetFrameRate = rate; }

int FrameRate(int refreshRate) {
  constexpr int kDefaultFrameRate = 60;
  const int target = state.targetFrameRate > 0 ? state.targetFrameRate : kDefaultFrameRate;
  // A target of 144 on a 60 hertz display gives 60, a target of 30 gives 30, and no target on a
  // 144 hertz display gives 60.
  return std::min(target, refreshRate > 0 ? refreshRate : kDefaultFrameRate);
}

int sleepTimeout() { return state.sleepTimeout; }

void set_sleepTimeout(int timeout) {
  // Kept even without a desktop, so that the getter returns it. Any value but kNeverSleep lets the
  // screen saver run.
  state.sleepTimeout = timeout;
  if (!HasDesktop()) return;
  if (timeout == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool runInBackground() { return state.runInBackground; }
void set_runInBackground(bool runs) { state.runInBackground = runs; }

void RequestQuit() { quitRequested = true; }
bool isQuitRequested() { return quitRequested; }

void OpenUrl(const std::string& address) {
  if (address.empty()) return;
  journal::Record("open:", address);
  if (!state.isSimulated && SDL_OpenURL(address.c_str()) != 0) {
    log::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
  }
}

std::string clipboard() {
  if (!HasDesktop()) return state.clipboard;
  // SDL allocates the text, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void set_clipboard(const std::string& text) {
  state.clipboard = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::vector<std::string> DefaultContentDirs() {
  std::vector<std::string> folders = {files::Join(packagePath(), "content"), files::Join(packagePath(), "baked")};
  for (const std::string& folder : folders) {
    if (!files::Exists(folder)) throw StartupError(folder + " is missing; scripts/play builds the game with it.");
  }
  return folders;
}

void Start(const EngineOptions& options) {
  state.isDevelopment = options.isDevelopment;
  state.isSimulated = options.isSimulated;
  state.language = ChooseLanguage(options);
  // Made absolute, so that a later change of the working directory does not move the saves.
  state.dataDir = std::filesystem::absolute(options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
  PrepareDataDir(state.dataDir);
}

}  // namespace platform::application
