#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/wav_header.h"
#include "platform/content/asset.h"

struct Mix_Chunk;

namespace platform {

// An effect or a piece of music, baked from the recipe sounds/NAME.yaml. Loading reads no samples.
class Sound : public Asset {
 public:
  static AssetRef<Sound> Load(const std::string& name);

  float seconds() const { return header_.seconds(); }
  // For the mixer. Decodes on first use; null, after one logged error, when that fails.
  Mix_Chunk* Samples();

  // Music would take megabytes decoded, so the mixer reads a long sound from its file as it plays.
  bool isStreamed() const { return header_.dataSize > kLongestDecoded; }
  const std::string& file() const { return file_; }
  const WavHeader& header() const { return header_; }

 private:
  static constexpr std::uint32_t kLongestDecoded = 1 << 20;

  std::string file_;
  WavHeader header_;
  std::shared_ptr<Mix_Chunk> samples_;
  bool isDecoded_ = false;
};

}  // namespace platform
