/*
 * Holds one clock for the whole program: `BeginFrame` advances it and stores game time in
 * `unspent`, which `NextFixedStep` then pays out in equal steps.
 */
#include "platform/scene/time.h"

#include <algorithm>

namespace platform::time {
namespace {

struct Clock {
  int frame = 0;
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  double unspent = 0;
  bool isInFixedStep = false;
} state;

}  // namespace

float delta() { return state.isInFixedStep ? kFixedDelta : state.delta; }

float unscaledDelta() { return state.unscaledDelta; }

double now() { return state.now; }

double unscaledNow() { return state.unscaledNow; }

int frame() { return state.frame; }

float scale() { return state.scale; }

void set_scale(float scale) { state.scale = std::max(0.0f, scale); }

float fixedStepFraction() { return static_cast<float>(state.unspent / kFixedDelta); }

void BeginFrame(float realSeconds) {
  ++state.frame;
  state.unscaledDelta = realSeconds;
  // A frame of 0.5 s at scale 1 counts as 1/3 s of game time: with nothing unspent before, that is
  // 16 fixed steps and about 0.013 s left.
  state.delta = std::min(realSeconds, kMaximumDelta) * state.scale;
  state.unscaledNow += state.unscaledDelta;
  state.now += state.delta;
  state.unspent += state.delta;
}

bool NextFixedStep() {
  // The call that returns false also switches `delta()` back to the frame's length, so the
  // stepping loop must run until then.
  state.isInFixedStep = state.unspent >= kFixedDelta;
  if (state.isInFixedStep) state.unspent -= kFixedDelta;
  return state.isInFixedStep;
}

}  // namespace platform::time
