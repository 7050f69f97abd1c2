#pragma once

#include <memory>
#include <string>

#include "platform/content/asset.h"

struct Mix_Chunk;

namespace platform {

// An effect or a piece of music, baked from the recipe sounds/NAME.yaml. Loading reads no samples.
class Sound : public Asset {
 public:
  static AssetRef<Sound> Load(const std::string& name);

  float seconds() const { return seconds_; }
  // For the mixer. Decodes on first use; null, after one logged error, when that fails.
  Mix_Chunk* Samples();

 private:
  std::string file_;
  float seconds_ = 0;
  std::shared_ptr<Mix_Chunk> samples_;
  bool isDecoded_ = false;
};

}  // namespace platform
