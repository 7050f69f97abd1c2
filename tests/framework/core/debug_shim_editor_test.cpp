// The shim as an editor build has it, which the game never is.
#define ZUMBREL_EDITOR
#include "tests/framework/core/debug_shim_calls.h"
#include "tests/framework/framework_test.h"

namespace test::debug_shim {
namespace {

using EditorBuild = FrameworkTest;

// Kept outside the test because the listener is not removed there and must not be left writing to
// a local.
std::vector<platform::log::Message> written;

TEST_F(EditorBuild, EachCallEvaluatesItsArgumentsOnceAndWritesWhatItSays) {
  platform::log::AddListener([](const platform::log::Message& message) { written.push_back(message); });
  platform::Object context;
  for (const Call& call : kCalls) {
    SCOPED_TRACE(call.form);
    int evaluated = 0;
    written.clear();
    call.write(evaluated, context);
    // Announced before the step, so that the logged error is already expected when the frame runs.
    if (call.text && call.level >= Level::Error) ExpectLoggedErrors(1);
    Step();
    EXPECT_EQ(evaluated, call.evaluations);
    if (!call.text) {
      EXPECT_TRUE(written.empty());
      continue;
    }
    // Ends the test unless there is exactly one message, since the next lines read the first.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].text, call.text);
    EXPECT_EQ(written[0].level, call.level);
  }
}

TEST_F(EditorBuild, AFailedAssertRaisesAPlainFailure) {
  try {
    Debug_Assert(1 + 1 == 3);
    ADD_FAILURE() << "nothing was raised";
  } catch (const std::logic_error& error) {
    // Without a message the failure carries an empty text, not the failed condition.
    EXPECT_STREQ(error.what(), "");
  }
}

}  // namespace
}  // namespace test::debug_shim
