/*
 * Owns the one SDL window and its OpenGL ES context, and keeps their size and condition in a
 * single `state`. On screen, Open starts video, creates the window and shows it, and Refresh then
 * copies what SDL reports into `state`. Off screen, the size is merely stored, and a hidden window
 * is made for its context when gl_context::Require is called. Close tears down whichever was made
 * and puts `state` back to its defaults.
 */
#include "platform/render/screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/base/errors.h"
#include "platform/render/gl_context.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

// D-Bus loses a block when SDL looks for a session bus and there is none.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace platform {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kSmallestWindowSide = 160;

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string title;
  glm::ivec2 pixels{1};
  glm::ivec2 points{1};
  bool isOffScreen = true;
  bool isHidden = false;
  int refreshRate = 0;
};

State state;

bool IsPossibleSize(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::string SizeComplaint(int width, int height) {
  return fmt::format("{}x{} is no screen size: each side must be from 1 to {}", width, height, kLargestSide);
}

void StartVideo() {
  if (state.isOffScreen) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment. Without the second
    // hint SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL falls back to a driver that shows nothing. Wayland complains aloud without its folder.
    const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  throw StartupError("there is no display to open a window on: start the game from a desktop, or set DISPLAY");
}

void DestroyWindow() {
  // The context goes before its window. Both pointers are cleared on the way, so a second call
  // does nothing.
  if (state.context) SDL_GL_DeleteContext(std::exchange(state.context, nullptr));
  if (state.window) SDL_DestroyWindow(std::exchange(state.window, nullptr));
}

bool TryCreateWindow(glm::ivec2 size, int samples) {
  DestroyWindow();
  // SDL reads these attributes while it creates the window, so another sample count takes a new
  // window.
  gl_context::AskForAttributes(samples);
  state.window =
      SDL_CreateWindow(state.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // If just the context fails, the window stays behind until the next DestroyWindow, which a
  // further try calls first.
  if (state.window) state.context = SDL_GL_CreateContext(state.window);
  return state.context != nullptr;
}

void CreateWindow(glm::ivec2 size) {
  if (TryCreateWindow(size, 0)) return;
  // Copied before the clean-up, whose own SDL calls could replace the message.
  const std::string reason = SDL_GetError();
  DestroyWindow();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw StartupError(fmt::format("OpenGL ES 3.0 is not available ({}): install your graphics driver or Mesa", reason));
}

// Needs a current context, which SDL_GL_CreateContext leaves behind.
bool IsSoftwareRenderer() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

// A portrait window can be taller than a laptop's desktop.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vector2 room = Vector2(desktop.w, desktop.h) / Vector2(size);
  const float fit = std::min(room.x, room.y);
  constexpr float kRoomForTitleBar = 0.94f;
  // A window of 900x1600 on a usable desktop of 1920x1000 has a fit of 0.625 and becomes 528x940.
  // One that fits keeps its size.
  return fit >= 1 ? size : glm::ivec2(Vector2(size) * fit * kRoomForTitleBar);
}

void ShowWindow() {
  // The game goes on without the focus, so the click that brings it back counts too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  StartVideo();
  // The desktop's size can be asked for only once video has started.
  const glm::ivec2 size = FitToDesktop(state.points);
  // Multisampling is chosen with the window, and is too slow in software.
  if (!TryCreateWindow(size, 4) || IsSoftwareRenderer()) CreateWindow(size);
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(state.window, kSmallestWindowSide, kSmallestWindowSide);
  SDL_ShowWindow(state.window);
  // Comes after the window is shown, since it was created hidden and would be recorded as such.
  // The desktop may also have given it another size.
  screen::Refresh();
}

}  // namespace

namespace screen {

int width() { return state.pixels.x; }
int height() { return state.pixels.y; }
Vector2 size() { return state.pixels; }
float scale() { return size().y / static_cast<float>(state.points.y); }
bool isHidden() { return state.isHidden; }
int refreshRate() { return state.refreshRate; }

void SetResolution(int width, int height, bool isFullScreen) {
  if (!IsPossibleSize(width, height)) throw std::invalid_argument(SizeComplaint(width, height));
  if (state.isOffScreen) {
    // Equal pixels and points make scale() 1 off screen.
    state.pixels = state.points = {width, height};
    return;
  }
  // The caller gives pixels but SDL sizes windows in points: at a scale of 2, 1600x1200 becomes
  // 800x600.
  const glm::ivec2 points = Vector2(width, height) / scale();
  SDL_SetWindowFullscreen(state.window, isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_SetWindowSize(state.window, points.x, points.y);
  Refresh();
}

void set_title(const std::string& title) {
  // Kept even without a window, because TryCreateWindow names each new one from it.
  state.title = title;
  if (state.window) SDL_SetWindowTitle(state.window, title.c_str());
}

Vector2 ToPixels(Vector2 windowPoint) {
  const Vector2 pixel = windowPoint * (size() / Vector2(state.points));
  // Window points count down from the top. With 800x600 points on 1600x1200 pixels, (100, 50)
  // becomes (200, 100) and then (200, 1100).
  return {pixel.x, size().y - pixel.y};
}

void Refresh() {
  // Off screen there may be no window, and the 1x1 one made by Require must not replace the chosen
  // size.
  if (state.isOffScreen) return;
  SDL_GetWindowSize(state.window, &state.points.x, &state.points.y);
  SDL_GL_GetDrawableSize(state.window, &state.pixels.x, &state.pixels.y);
  // A size of 0 would make scale() and ToPixels divide by zero.
  state.points = glm::max(state.points, 1);
  state.pixels = glm::max(state.pixels, 1);
  // Some desktops only hide a window that nobody can see, without minimising it.
  state.isHidden = (SDL_GetWindowFlags(state.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(state.window);
  state.refreshRate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

void Open(int width, int height, bool isOffScreen) {
  if (!IsPossibleSize(width, height)) throw StartupError(SizeComplaint(width, height));
  // Set before ShowWindow, which takes the wanted size and the choice of video driver from
  // `state`.
  state.pixels = state.points = {width, height};
  state.isOffScreen = isOffScreen;
  if (!isOffScreen) ShowWindow();
}

void Close() {
  if (state.window) {
#if __has_feature(address_sanitizer)
    // Once the GL driver is unloaded its caches look like leaks. This check replaces the one at exit.
    __lsan_do_leak_check();
#endif
    DestroyWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Forgets the title too, and counts as off screen until the next Open.
  state = {};
}

}  // namespace screen

namespace gl_context {

void AskForAttributes(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

void Require() {
  // After an on-screen Open the context is already there, so what follows serves off-screen
  // drawing.
  if (exists()) return;
  StartVideo();
  CreateWindow({1, 1});
}

bool exists() { return state.context != nullptr; }

void SwapBuffers() { SDL_GL_SwapWindow(state.window); }

}  // namespace gl_context
}  // namespace platform
