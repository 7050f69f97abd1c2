#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/vocabulary.h"

namespace platform {
class ClipPlayer;
}

// Clips that are stepped by hand, so that no time scale slows them.
namespace Ondrix::SteppedClip {

// The player on the same object. Throws `ContentError` unless it has each of the clips; empty names do not count.
Ref<ClipPlayer> PlayerOf(const Component& owner, std::initializer_list<std::string_view> clips);

// From the start, in real time, with its first step at once.
Routine Play(Ref<ClipPlayer> player, std::string clip);
// Stops the player in the clip's last pose.
void SkipToEnd(ClipPlayer& player, std::string_view clip);

}  // namespace Ondrix::SteppedClip
