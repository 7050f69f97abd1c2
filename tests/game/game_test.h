#pragma once

#include "game/types.h"
#include "tests/framework/framework_test.h"

namespace test {

// An engine that knows every layer's types, for small scenes. The shipped game is played in tests/play/.
class GameTest : public FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    AddGameTypes(types);
  }
};

}  // namespace test
