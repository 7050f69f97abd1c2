#pragma once

// The frame's clock. Times are seconds.
namespace platform::time {

inline constexpr float kFixedDelta = 0.02f;
inline constexpr float kMaximumDelta = 1.0f / 3;

// This frame's length in game time: at most `kMaximumDelta`, times the scale. `kFixedDelta` in a physics step.
float delta();
float unscaledDelta();

// Since the start, as of the beginning of this frame.
double now();
double unscaledNow();

// 0 until the first frame begins.
int frame();

// A new scale applies from the next frame on.
float scale();
void set_scale(float scale);

// How far this frame lies past its last physics step, from 0 to 1.
float fixedStepFraction();

// For the engine's loop.
void BeginFrame(float realSeconds);
// Spends `kFixedDelta` of the game time that has gathered. False, once less than that is left.
bool NextFixedStep();

}  // namespace platform::time
