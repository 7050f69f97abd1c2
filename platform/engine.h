#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/event.h"

namespace platform {

class TypeTable;

struct EngineOptions {
  // Empty for the user's own data folder.
  std::string dataDir;
  // Empty for the content beside the executable.
  std::vector<std::string> contentDirs;
  // Overrides of content/settings.yaml.
  std::vector<std::pair<std::string, std::string>> settings;
  // The system language, as "German"; empty to ask the system.
  std::string language;
  int width = 540;
  int height = 960;
  bool isDevelopment = false;

  // Off screen and silent, on a clock that only the frames advance. Frames are drawn on request.
  bool isSimulated = false;
  std::optional<std::uint64_t> seed;
  // Where the simulated clock starts, in seconds since 1970, UTC.
  std::optional<std::int64_t> now;
};

// Starts the platform's services, runs frames, and shuts everything down. A process has one.
class Engine {
 public:
  // Throws `StartupError` or `ContentError`.
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Raises the two start-up hooks around the load. Throws `ContentError`.
  void LoadFirstScene(const std::string& name);
  void RunFrame(float realSeconds);
  void SetPaused(bool isPaused);
  // Tells everyone that the application ends. The destructor does so when nobody did.
  void Quit();

 private:
  bool isPaused_ = false;
  bool hasQuit_ = false;
};

// Where higher layers join the engine's life.
namespace hooks {

inline Event<> beforeFirstScene;
inline Event<> afterFirstScene;
// Every frame, after the components' `Update`.
inline Event<> update;
// Both follow the components' own callbacks. Nothing is torn down before `quit` returns.
inline Event<bool> pause;
inline Event<> quit;

}  // namespace hooks

void AddPlatformTypes(TypeTable& types);

}  // namespace platform
