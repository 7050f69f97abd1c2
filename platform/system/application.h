#pragma once

#include <string>
#include <vector>

#include "platform/system/language.h"

namespace platform {
struct EngineOptions;
}

// Facts about the application and the device, and requests to the system around it. Any thread may read a fact.
namespace platform::application {

enum class PlatformKind { Desktop, Android, Ios };

// Values of `sleepTimeout`.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleep = -2;

const std::string& productName();
const std::string& version();
const std::string& companyName();
const std::string& identifier();
// Random, and kept in the data folder: it tells nothing about the computer.
const std::string& deviceId();
SystemLanguage systemLanguage();

// The folder for everything that is saved. It exists and can be written.
const std::string& dataDir();
// Stands for the installed package in a "jar:file://" address.
const std::string& packagePath();

// Always the desktop, and never the editor, unless a test says otherwise.
PlatformKind platformKind();
void set_platformKind(PlatformKind kind);
bool isMobile();
bool isEditor();
void set_isEditor(bool isEditor);

bool isDevelopment();
bool isSimulated();

// Frames a second; 0 or less leaves the pace to the display.
int targetFrameRate();
void set_targetFrameRate(int rate);
// The frames a second to run: the target, or 60 without one, but no more than a display of `refreshRate` hertz shows.
// An unknown rate, 0, counts as the common 60: where nothing paces the swap, as in software, this is what lets the
// game sleep between frames.
int FrameRate(int refreshRate);
int sleepTimeout();
void set_sleepTimeout(int timeout);
// Whether frames go on while the window is put away.
bool runInBackground();
void set_runInBackground(bool runs);

// The loop ends after the frame. Safe to call from a signal handler.
void RequestQuit();
bool isQuitRequested();

// Hands the address to the system's browser. A simulated engine only records "open:ADDRESS".
void OpenUrl(const std::string& address);

// A simulated engine has a clipboard of its own.
std::string clipboard();
void set_clipboard(const std::string& text);

// For the engine. Both throw `StartupError`.
std::vector<std::string> DefaultContentDirs();
void Start(const EngineOptions& options);

}  // namespace platform::application
