#pragma once

#include "tests/framework/framework_test.h"

namespace test {

// A launched engine whose asset registry holds the bodies "Stone", a box with a part tagged "ColorBlind", and "Eye",
// an orthographic camera whose view is 10 units high.
class SpaceTest : public FrameworkTest {
 protected:
  void SetUp() override;
};

}  // namespace test
