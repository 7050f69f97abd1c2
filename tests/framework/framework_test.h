#pragma once

#include "framework/vocabulary.h"
#include "tests/support/engine_test.h"

namespace test {

// An engine that knows the framework's types. Nothing is launched until a test asks for it.
class FrameworkTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override;

  // Starts on a scene with this text, as the application does, and steps until the launch has finished.
  void Launch(const std::string& scene = "objects: []");
};

}  // namespace test
