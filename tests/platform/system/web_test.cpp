/*
 * Runs web requests against a server on the local machine and against packaged files. A request
 * starts when it is constructed, and a network answer shows only after a frame has run, so the
 * tests create, step and then inspect. Packaged files are the exception and are ready without a
 * step.
 */
#include "platform/system/web.h"

#include "platform/system/application.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace platform {
namespace {

using testing::HasSubstr;

class WebRequest : public test::EngineTest {
 protected:
  test::LoopbackServer server;
};

TEST_F(WebRequest, IsAnsweredInTheNextFrameThroughRedirects) {
  // The answer begins with a UTF-8 byte order mark, which must not appear in the text.
  const web::Request found(server.Redirect("/old", server.Answer("/version", "\xEF\xBB\xBFver~1.7")));
  const web::Request missing(server.Address("/missing"));
  EXPECT_FALSE(found.isDone());
  Step();
  EXPECT_TRUE(found.succeeded()) << found.error();
  EXPECT_EQ(found.text(), "ver~1.7");
  EXPECT_TRUE(missing.isHttpError());
  EXPECT_FALSE(missing.isNetworkError() || missing.succeeded());
}

TEST_F(WebRequest, ReachesNothingButTheWeb) {
  const std::string file = "file://" + test::WriteFile("secret", "secret");
  // The temporary server is gone at the end of this statement, so its address refuses connections.
  const std::string refused = test::LoopbackServer().Address("/");
  // A local file has to be refused both when asked for directly and when a web server redirects to
  // it; a redirect to itself has to end in an error.
  for (const std::string& address : {file, server.Redirect("/file", file), server.Redirect("/loop", "/loop"), refused,
                                     std::string(), std::string("http://")}) {
    const web::Request request(address);
    Step();
    EXPECT_TRUE(request.isDone() && request.isNetworkError()) << address;
    EXPECT_EQ(request.bytes(), "");
  }
}

TEST_F(WebRequest, StopsAtTheSizeLimit) {
  const std::string address = server.Answer("/large", std::string(100'000, 'x'));
  const web::Request fits(address, {.maxBytes = 100'000});
  // One byte below the size of the answer: the request fails and keeps none of the bytes already
  // received.
  const web::Request tooLarge(address, {.maxBytes = 99'999});
  Step();
  EXPECT_EQ(fits.bytes().size(), 100'000U);
  EXPECT_THAT(tooLarge.error(), HasSubstr("too large"));
  EXPECT_EQ(tooLarge.bytes(), "");
}

TEST_F(WebRequest, ToASilentServerCanBeDroppedOrTimesOutOnTheFramesClock) {
  const std::string address = server.NeverAnswer("/silent");
  const web::Request patient(address);
  auto dropped = std::make_unique<web::Request>(address);
  // The frames add up to 9.9 and then 10.1 seconds, so the timeout must fall between the two.
  // Dropping the other request while it is still waiting must not disturb this one.
  StepSeconds(9.9f);
  dropped.reset();
  EXPECT_FALSE(patient.isDone());
  StepSeconds(0.2f);
  EXPECT_THAT(patient.error(), HasSubstr("timed out"));
}

TEST_F(WebRequest, ReadsPackagedFilesAtOnceAndNothingBesideThem) {
  WriteContent("Data/list.ks", "packaged");
  test::WriteFile("secret", "secret");
  EXPECT_EQ(web::Request("package:Data/list.ks").text(), "packaged");
  EXPECT_EQ(web::Request("jar:file://" + application::packagePath() + "!/assets/Data/list.ks").text(), "packaged");
  for (const char* address : {"package:Data/missing", "package:../secret"}) {
    const web::Request request(address);
    EXPECT_TRUE(request.isDone() && request.isHttpError()) << address;
  }
}

}  // namespace
}  // namespace platform
