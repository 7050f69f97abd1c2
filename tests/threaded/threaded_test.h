#pragma once

#include <ostream>

#include "framework/vocabulary.h"
#include "platform/system/application.h"
#include "platform/system/thread_pool.h"
#include "tests/support/engine_test.h"

namespace test {

// Simulated, workers move only between frames. In real time they run beside them, as in the game.
enum class Pace { Simulated, RealTime };

inline void PrintTo(Pace pace, std::ostream* out) { *out << (pace == Pace::Simulated ? "Simulated" : "RealTime"); }

inline auto BothPaces() { return testing::Values(Pace::Simulated, Pace::RealTime); }

// The name of every suite in this folder starts with "Threaded", by which the `thread` preset finds it.
class ThreadedEngineTest : public EngineTest {
 protected:
  virtual Pace pace() const = 0;

  void Configure(EngineOptions& options, TypeTable& /*types*/) override {
    options.isDevelopment = true;
    options_ = options;
  }

  void SetUp() override {
    EngineTest::SetUp();
    // Only the threads are told, so that there is still no window.
    options_.isSimulated = pace() == Pace::Simulated;
    application::Start(options_);
  }

  // Gives the workers real time between the frames.
  [[nodiscard]] bool RunUntil(FunctionRef<bool()> condition) {
    constexpr int kMaxFrames = 60'000;
    const auto lookLater = [&] {
      thread_pool::Sleep(1);
      return condition();
    };
    return StepUntil(lookLater, kMaxFrames);
  }

 private:
  EngineOptions options_;
};

class ThreadedTest : public ThreadedEngineTest, public testing::WithParamInterface<Pace> {
 protected:
  Pace pace() const override { return GetParam(); }
};

}  // namespace test
