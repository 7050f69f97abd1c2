#include "tests/framework/framework_test.h"

#include "framework/types.h"

namespace test {

void FrameworkTest::Configure(EngineOptions&, TypeTable& types) { Ondrix::AddFrameworkTypes(types); }

void FrameworkTest::Launch(const std::string& scene) {
  WriteContent("scenes/Launched.yaml", scene);
  engine->LoadFirstScene("Launched");
}

}  // namespace test
