/*
 * Plays clips by sampling them at times counted here. A caller gets its player from `PlayerOf`,
 * which checks the clip names up front, and passes it on to `Play` or `SkipToEnd`. Both stop the
 * player before they sample.
 */
#include "framework/ui/clips/stepped_clip.h"

#include <fmt/format.h>

#include "platform/animation/clip_player.h"
#include "platform/animation/step_list.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::SteppedClip {
namespace {

// The state stays disabled between samples, or the engine would step it too.
void SampleAt(ClipPlayer& player, ClipState& state, float time) {
  state.enabled = true;
  state.time = time;
  player.Sample();
  state.enabled = false;
}

}  // namespace

Ref<ClipPlayer> PlayerOf(const Component& owner, std::initializer_list<std::string_view> clips) {
  const Ref<ClipPlayer> player = owner.GetComponent<ClipPlayer>();
  for (const std::string_view clip : clips) {
    // A missing player also fails here, at the first name that is not empty. With empty names
    // alone the result may be null.
    if (clip.empty() || (player && player->HasClip(clip))) continue;
    throw ContentError(fmt::format("'{}' has no clip '{}'; list it in its ClipPlayer", owner.object().Path(), clip));
  }
  return player;
}

Routine Play(Ref<ClipPlayer> player, std::string clip) {
  player->Stop();
  player->Play(clip);
  float time = 0;
  do {
    // The last sample may lie past the end: steps of 0.25 take a clip of 0.6 seconds through 0.25,
    // 0.5 and 0.75.
    time += StepSeconds(true);
    SampleAt(*player, player->state(clip), time);
    co_yield NextFrame();
  } while (time < player->state(clip).length());
  player->Stop();
}

void SkipToEnd(ClipPlayer& player, std::string_view clip) {
  player.Stop();
  ClipState& state = player.state(clip);
  SampleAt(player, state, state.length());
}

}  // namespace Ondrix::SteppedClip
