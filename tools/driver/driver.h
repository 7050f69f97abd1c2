#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "platform/base/math.h"
#include "tools/driver/json.h"

namespace driver {

class Arguments;

// The whole game off screen, in steps of 1/60 s on a simulated clock. A process has one.
class Driver {
 public:
  // Starts the game and finishes its launch. Throws `StartupError` or `ContentError`.
  explicit Driver(const app::Options& options);

  // Never throws: a command that is malformed or fails is answered with `ok` false and an `error`.
  Json Execute(std::string_view line);

  // A line for each command.
  static std::string Help();

 private:
  struct Command;
  static std::span<const Command> Commands();

  // Each returns its own part of the answer.
  Json Dispatch(std::string_view line);
  Json Step(Arguments& arguments);
  Json Tap(Arguments& arguments);
  Json Click(Arguments& arguments);
  Json Drag(Arguments& arguments);
  Json PressKey(Arguments& arguments);
  Json TypeText(Arguments& arguments);
  Json Stats(Arguments& arguments);
  Json Times(Arguments& arguments);

  void RunFrames(int count);
  void ClickAt(platform::Vector2 point);

  std::unique_ptr<platform::Engine> engine_;
  // Those of the start and the frames, and none of the driver's own.
  std::int64_t allocations_ = 0;
  // Of the frames since the last `times`. Their growth is counted nowhere: it comes after a frame's count is taken.
  std::vector<float> frameTimes_;
};

}  // namespace driver
