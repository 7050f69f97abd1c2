// The shim as an editor build has it, which the game never is.
#define ZUMBREL_EDITOR
#include "framework/core/debug.h"
#include "tests/framework/framework_test.h"

namespace {

using EditorBuild = test::FrameworkTest;

TEST_F(EditorBuild, TheShimWritesToTheEnginesLog) {
  int evaluated = 0;
  Debug_LogError(++evaluated);
  Debug_LogWarningFormat("{0} of {1}", ++evaluated, "two");
  Debug_Log("seen");
  Debug_Assert(true);
  EXPECT_THROW(Debug_Assert(false), std::logic_error);
  EXPECT_EQ(evaluated, 2);
  ExpectLoggedErrors(1);
}

}  // namespace
