/*
 * Finds a baked sound by name and checks its header, but leaves decoding until samples are first
 * asked for. A missing or damaged file throws in `Load`, while a failure to decode is only logged.
 */
#include "platform/audio/sound.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include <fstream>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace platform {

AssetRef<Sound> Sound::Load(const std::string& name) {
  const std::optional<std::string> file = resources::Locate("sounds/" + name + ".wav");
  if (!file) throw ContentError(fmt::format("unknown sound '{0}': write sounds/{0}.yaml and build again", name));

  WavHeader header;
  std::ifstream stream(*file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof(header)) || !header.isValid()) {
    throw ContentError(fmt::format("{} is damaged: delete it and build again", *file));
  }

  auto sound = std::make_shared<Sound>();
  sound->file_ = *file;
  sound->header_ = header;
  return sound;
}

Mix_Chunk* Sound::Samples() {
  // The flag is set before the attempt, so a failure is neither retried nor logged again.
  if (!std::exchange(isDecoded_, true)) {
    samples_.reset(Mix_LoadWAV(file_.c_str()), Mix_FreeChunk);
    if (!samples_) log::Error(fmt::format("Cannot decode {}: {}", file_, Mix_GetError()));
  }
  return samples_.get();
}

}  // namespace platform
