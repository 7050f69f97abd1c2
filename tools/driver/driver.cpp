/*
 * Runs the game by text commands and answers each in JSON. `Execute` hands the line to `Dispatch`,
 * which looks up the first word in a table and calls the command with the remaining arguments; the
 * result is then merged with a summary of the game's state. Commands that let time pass do so
 * through `RunFrames`, which also gathers the allocations and frame times that other commands
 * report. Input commands queue a press or release first and then run a frame for it.
 */
#include "tools/driver/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <utility>

#include "app/startup.h"
#include "platform/content/value_path.h"
#include "platform/input/input.h"
#include "platform/render/drawing.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"
#include "platform/system/faults.h"
#include "platform/system/journal.h"
#include "platform/system/thread_pool.h"
#include "tools/driver/allocations.h"
#include "tools/driver/arguments.h"
#include "tools/driver/game_state.h"
#include "tools/driver/screen_items.h"

namespace driver {
namespace {

using namespace platform;

constexpr float kFrameSeconds = 1.0f / 60;
// Ten seconds of game time at 1/60 s a frame.
constexpr int kMaxLaunchFrames = 600;
constexpr int kDragFrames = 10;

Vector2 ReadPoint(Arguments& arguments) {
  // Each `Number` takes the next word, so x has to be read before y.
  const float x = arguments.Number();
  return {x, arguments.Number()};
}

Json ValueAt(std::string_view path) {
  Json value;
  VisitPath(path, Access::Read, [&](const Value& found) { value = ToJson(found.Show()); });
  return value;
}

Json Get(Driver&, Arguments& arguments) { return {{"value", ValueAt(arguments.Rest())}}; }

Json Set(Driver&, Arguments& arguments) {
  const std::string_view path = arguments.Word();
  // Parsed before the path is visited, so that a malformed text fails with nothing written.
  const Node node = ParseJson(arguments.Rest());
  VisitPath(path, Access::Write, [&](const Value& found) { found.Read(node); });
  // Read back from the path, so the answer shows what is there after the write and not the text
  // that was given.
  return {{"value", ValueAt(path)}};
}

Json Ui(Driver&, Arguments& arguments) {
  arguments.ExpectEnd();
  return {{"items", ScreenItems()}};
}

Json Profile(Driver&, Arguments& arguments) {
  arguments.ExpectEnd();
  return {{"value", game::Profile()}};
}

Json Give(Driver&, Arguments& arguments) {
  const int item = arguments.Integer();
  const int count = arguments.Integer();
  arguments.ExpectEnd();
  game::Give(item, count);
  return {};
}

Json Fail(Driver&, Arguments& arguments) {
  if (faults::Arm(arguments.Rest())) return {};
  throw std::invalid_argument(fmt::format("the operations are {}", fmt::join(faults::kOperations, ", ")));
}

Json Draw(Driver&, Arguments& arguments) {
  const std::string_view state = arguments.Rest();
  // Both words are checked, so a misspelt `on` is an error and does not count as `off`.
  if (state != "on" && state != "off") throw std::invalid_argument(fmt::format("'{}' is not on or off", state));
  drawing::set_enabled(state == "on");
  return {};
}

Json Shot(Driver&, Arguments& arguments) {
  const std::string path(arguments.Rest());
  drawing::Screenshot().SavePng(path);
  return {};
}

}  // namespace

struct Driver::Command {
  // `step N` gives `step`. A form without a space, as `ui`, gives `npos` and so the whole form.
  std::string_view name() const { return form.substr(0, form.find(' ')); }

  std::string_view form;
  std::string_view meaning;
  // Called with the driver first, which lets a member such as `&Driver::Step` and a free function
  // such as `Get` fit the same field.
  std::function<Json(Driver&, Arguments&)> run;
};

std::span<const Driver::Command> Driver::Commands() {
  // Static because the returned span points into it, and because `Dispatch` compares iterators
  // from separate calls.
  static const Command commands[] = {
      {"step N", "runs N frames", &Driver::Step},
      {"tap TARGET", "presses and releases a PATH's object, or #NAME, at its centre", &Driver::Tap},
      {"click X Y", "presses and releases there, in pixels from the bottom left", &Driver::Click},
      {"drag X Y X Y", "presses at one point, moves to the other and releases", &Driver::Drag},
      {"key NAME", "presses and releases a key, as Escape, Return or Left", &Driver::PressKey},
      {"type TEXT", "types the text", &Driver::TypeText},
      {"get PATH", "gives a value; a PATH is a component type, then fields, joined by dots", Get},
      {"set PATH JSON", "writes a value", Set},
      {"ui", "lists the visible texts and pressable elements", Ui},
      {"profile", "gives the profile in its cloud form", Profile},
      {"give ITEM COUNT", "adds to the profile's count of the item with that number", Give},
      {"fail OPERATION", "makes the next call of a plug-in operation fail", Fail},
      {"draw on|off", "whether every frame is drawn", Draw},
      {"shot FILE", "writes the screen as a PNG", Shot},
      {"stats", "counts objects, allocations, and the last drawing's draws and triangles", &Driver::Stats},
      {"times", "gives the wall-clock milliseconds of each frame since the last times", &Driver::Times},
  };
  return commands;
}

std::string Driver::Help() {
  std::string help;
  for (const Command& command : Commands()) help += fmt::format("  {:<20}{}\n", command.form, command.meaning);
  return help;
}

Driver::Driver(const app::Options& options) {
  // Covers only `StartGame`; the launch frames below add their own allocations in `RunFrames`.
  const std::int64_t before = allocationCount();
  engine_ = app::StartGame(options);
  allocations_ = allocationCount() - before;
  // A quit must end this loop too: `RunFrames` runs no frame after one, so the frame number would
  // stand still and never reach the limit.
  do {
    if (time::frame() == kMaxLaunchFrames) throw StartupError("the launch does not finish");
    RunFrames(1);
  } while (!game::isLaunched() && !application::isQuitRequested());
}

Json Driver::Execute(std::string_view line) {
  Json answer = {{"ok", true}};
  try {
    // A command with nothing to tell returns `{}`, a null `Json`, and `update` throws for anything
    // but an object.
    if (const Json result = Dispatch(line); result.is_object()) answer.update(result);
  } catch (const std::exception& error) {
    // Replaces the whole answer; the state below is still added, as a command may have run frames
    // before it failed.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Merged last, so a field of a command's own with one of these names would be overwritten.
  answer.update({{"frame", time::frame()},
                 {"page", game::page()},
                 {"busy", game::isBusy()},
                 {"playing", game::isPlaying()},
                 {"safe", game::safeSide()},
                 {"errors", log::errorCount()},
                 {"events", journal::Take()}});
  if (application::isQuitRequested()) answer["events"].push_back("quit");
  return answer;
}

Json Driver::Dispatch(std::string_view line) {
  Arguments arguments(line);
  // An empty line throws here, outside the `try` below, so its error names no command form.
  const std::string_view name = arguments.Word();
  const auto command = std::ranges::find(Commands(), name, &Command::name);
  if (command == Commands().end()) {
    throw std::invalid_argument(fmt::format("unknown command '{}'; --help lists the commands", name));
  }
  try {
    return command->run(*this, arguments);
  } catch (const std::invalid_argument& error) {
    // Puts the expected form before the complaint: `step x` is answered with `step N: 'x' is not a
    // whole number`. Other exceptions, such as a hidden tap target, pass through unchanged.
    throw std::invalid_argument(fmt::format("{}: {}", command->form, error.what()));
  }
}

Json Driver::Step(Arguments& arguments) {
  const int count = arguments.Integer();
  arguments.ExpectEnd();
  // All checks come before the first frame, so a rejected line moves no time. A count of 0 is
  // allowed and still settles the thread pool.
  if (count < 0) throw std::invalid_argument("time only runs forward");
  RunFrames(count);
  return {};
}

Json Driver::Tap(Arguments& arguments) {
  ClickAt(TapPoint(arguments.Rest()));
  return {};
}

Json Driver::Click(Arguments& arguments) {
  const Vector2 point = ReadPoint(arguments);
  arguments.ExpectEnd();
  ClickAt(point);
  return {};
}

Json Driver::Drag(Arguments& arguments) {
  const Vector2 from = ReadPoint(arguments);
  const Vector2 to = ReadPoint(arguments);
  arguments.ExpectEnd();

  input::PressPointer(from);
  RunFrames(1);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Starts at 1, as the press already stands at `from`, and ends exactly on `to`: from x 0 to
    // 100 it passes 10, 20 and so on up to 100. The cast keeps the division from being a
    // whole-number one, which would give 0 until the last frame. With the press and the release, a
    // drag takes 12 frames.
    input::MovePointer(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    RunFrames(1);
  }
  input::ReleasePointer(to);
  RunFrames(1);
  return {};
}

Json Driver::PressKey(Arguments& arguments) {
  const std::string_view name = arguments.Rest();
  // The fallback lets one test reject both an unknown name and `None` itself.
  const Key key = ParseEnum<Key>(name).value_or(Key::None);
  if (key == Key::None) throw std::invalid_argument(fmt::format("there is no key '{}'", name));

  // Press and release each get a frame of their own, so that the game runs once with the key down
  // before it goes up.
  input::PressKey(key);
  RunFrames(1);
  input::ReleaseKey(key);
  RunFrames(1);
  return {};
}

Json Driver::TypeText(Arguments& arguments) {
  // `Rest` has no blanks at its ends, so only those inside the text are typed.
  input::TypeText(std::string(arguments.Rest()));
  RunFrames(1);
  return {};
}

Json Driver::Stats(Arguments& arguments) {
  arguments.ExpectEnd();
  return {{"objects", scene::objectCount()},
          {"allocations", allocations_},
          {"draws", drawing::stats().draws},
          {"triangles", drawing::stats().triangles}};
}

Json Driver::Times(Arguments& arguments) {
  arguments.ExpectEnd();
  // Takes the list and leaves an empty one, so that the next `times` begins after this one.
  return {{"times", std::exchange(frameTimes_, {})}};
}

void Driver::RunFrames(int count) {
  using Clock = std::chrono::steady_clock;
  // The quit is asked about before each frame: one requested in the third of ten frames leaves
  // seven unrun.
  for (int frame = 0; frame < count && !application::isQuitRequested(); ++frame) {
    const std::int64_t before = allocationCount();
    const Clock::time_point start = Clock::now();
    // The game is told the same 1/60 s however long the frame really takes; the clock around it
    // only measures.
    engine_->RunFrame(kFrameSeconds);
    const std::chrono::duration<float, std::milli> took = Clock::now() - start;
    allocations_ += allocationCount() - before;
    frameTimes_.push_back(took.count());
  }
  // No answer may depend on how far another thread has come.
  const std::int64_t before = allocationCount();
  // Reached even when no frame ran. What it allocates on this thread is counted, but its duration
  // belongs to no entry of `frameTimes_`.
  thread_pool::Settle();
  allocations_ += allocationCount() - before;
}

void Driver::ClickAt(Vector2 point) {
  input::PressPointer(point);
  // Lets the game run with the pointer down before the release, so a click takes two frames.
  RunFrames(1);
  input::ReleasePointer(point);
  RunFrames(1);
}

}  // namespace driver
