#include "tests/framework/framework_test.h"

#include <iostream>

#include "framework/core/kdebug.h"
#include "framework/core/launch/on_launch.h"
#include "framework/types.h"

namespace test {

void FrameworkTest::Configure(EngineOptions&, TypeTable& types) {
  Ondrix::AddFrameworkTypes(types);
  // The framework's log prints nothing, which would leave a failed test with a bare count of errors.
  using Ondrix::KDebug::Message;
  Ondrix::KDebug::onOutput.Add(
      Callback<const Message&>::Unowned([](const Message& message) { std::cerr << message.text << '\n'; }));
}

void FrameworkTest::Launch(const std::string& scene) {
  WriteContent("scenes/Launched.yaml", scene);
  using Ondrix::Utilities::OnLaunchAttribute;
  OnLaunchAttribute::BindStartupHooks();
  engine->LoadFirstScene("Launched");
  ASSERT_TRUE(StepUntil([] { return OnLaunchAttribute::isFinished(); }));
}

}  // namespace test
