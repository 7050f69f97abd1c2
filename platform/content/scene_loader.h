#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/event.h"

// Replaces the running scene by one of scenes/NAME.yaml. Objects that were kept across loads stay.
namespace platform::scenes {

struct LoadOperation {
  // From 0 to 1.
  float progress = 0;
  bool isDone = false;
  // Why the scene did not come; empty when it did.
  std::string error;
};

// Both log a failure, and take the place of an earlier request that has not finished.
// Loads at the start of the next frame.
void Load(const std::string& name);
// Spreads the work over the next frames, always the same number of them.
std::shared_ptr<const LoadOperation> LoadAsync(const std::string& name);

// Only between frames, since it frees the old objects. Throws `ContentError`.
void LoadNow(const std::string& name);

// Empty before the first scene.
const std::string& activeName();
// The scenes of the package.
std::vector<std::string> List();

// With the scene's name, once its objects have woken.
inline Event<const std::string&> onLoaded;

// For the engine's loop.
void ContinueLoading();

}  // namespace platform::scenes
