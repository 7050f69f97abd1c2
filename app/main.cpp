#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "app/startup.h"
#include "platform/input/window_events.h"
#include "platform/render/screen.h"
#include "platform/system/application.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kAbout = "Steer with the mouse, by touch or with the arrow keys. Escape goes back.\n";
constexpr Clock::duration kPausedPoll = 100ms;

// No more frames than the display shows: where the swap does not wait for it, as in software, this is what lets the
// game sleep between frames.
Clock::duration FramePeriod() { return Clock::duration(1s) / application::FrameRate(screen::refreshRate()); }

void Play(const app::Options& options) {
  const std::unique_ptr<Engine> engine = app::StartGame(options);
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;

  while (!application::isQuitRequested()) {
    std::this_thread::sleep_until(due);
    PumpWindowEvents();
    const bool isPaused = screen::isHidden() && !application::runInBackground();
    engine->SetPaused(isPaused);

    // The first frame after a pause spans all of it, so that clocks of unscaled time stay right.
    const Clock::time_point now = Clock::now();
    if (!isPaused) engine->RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());

    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + (isPaused ? kPausedPoll : FramePeriod()), Clock::now());
  }
}

}  // namespace

int main(int argc, char** argv) {
  return app::Main(app::Program::Game, argc, argv, kAbout, [](const app::Options& options) { Play(options); });
}
