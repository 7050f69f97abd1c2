#pragma once

#include "platform/base/ref.h"
#include "platform/content/asset.h"

namespace platform {
class Sound;
}

// The sound device, for the engine and `AudioSource`. While none is open, every call does nothing.
namespace platform::mixer {

enum class Playback { OneShot, Clip, LoopedClip };

// Without a device it logs a warning, and the game runs silent.
void Open();
void Close();
void SetPaused(bool isPaused);

// Plays at `sourceVolume` times `gain`. When every channel is busy, the oldest one-shot gives way.
void Play(ObjectId source, const AssetRef<Sound>& sound, Playback playback, float sourceVolume, float gain = 1);
void SetVolume(ObjectId source, float sourceVolume);
void StopClip(ObjectId source);
void StopAll(ObjectId source);

}  // namespace platform::mixer
