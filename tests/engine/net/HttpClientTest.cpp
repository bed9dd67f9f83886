/*
 * Runs `HttpClient` against small loopback servers, covering size limits, refused addresses,
 * timeouts and abandoned transfers.
 */
#include "engine/net/HttpClient.hpp"

#include <latch>

#include <gmock/gmock.h>

#include "support/LoopbackServer.hpp"

namespace driftshot {
namespace {

using testing::HasSubstr;
using Reply = LoopbackServer::Reply;

HttpResponse Fetch(HttpRequest request) {
  HttpClient client;
  HttpResponse answer;
  // The handle is held until the requests are finished: once it is dropped the callback never
  // runs, and the answer would stay empty.
  const auto transfer = client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
  FinishRequests(client);
  return answer;
}

TEST(HttpClient, CarriesBinaryBodiesUpToTheLimit) {
  const LoopbackServer echo([](const auto& request) { return Reply{201, request.body}; });
  // The length is given because the zero byte would otherwise end the string after its first
  // letter.
  const std::string bytes("a\0\xff", 3);
  const HttpResponse response = Fetch({.url = echo.Url(), .body = bytes, .maxResponseBytes = 3});
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.body, bytes);
  // The limit is inclusive: three bytes pass at 3 and fail at 2.
  EXPECT_THAT(Fetch({.url = echo.Url(), .body = bytes, .maxResponseBytes = 2}).error, HasSubstr("too large"));
}

TEST(HttpClient, SpeaksOnlyToServersThatItCanTrust) {
  const LoopbackServer stranger([](const auto&) { return Reply{}; }, LoopbackServer::Security::SelfSigned);
  EXPECT_THAT(Fetch({.url = stranger.Url()}).error, HasSubstr("certificate"));

  // This server may be asked, but the redirect that it answers with is held to the same rule as a
  // first address.
  const LoopbackServer lure([](const auto&) { return Reply{302, "", {{"Location", "http://example.invalid/"}}}; });
  // In the last address, all that stands before the @ is user name and password: the host is
  // example.invalid, not the loopback.
  for (const std::string& url : {lure.Url(), std::string("file:///etc/passwd"), std::string("http://example.invalid/"),
                                 std::string("http://127.0.0.1:80@example.invalid/")}) {
    EXPECT_THAT(Fetch({.url = url}).error, HasSubstr("Unsupported protocol")) << url;
  }
}

TEST(HttpClient, ASilentServerHoldsUpNothingAndADroppedTransferNeverCallsBack) {
  std::latch release(1);
  const LoopbackServer silent([&](const auto&) {
    release.wait();
    return Reply{};
  });
  HttpClient client;
  {
    const auto dropped = client.Send({.url = silent.Url()}, [](const auto&) { ADD_FAILURE(); });
    client.DeliverCompletions();
    // Times out on a client of its own while the handler is still blocked on the latch.
    EXPECT_THAT(Fetch({.url = silent.Url(), .timeout = std::chrono::milliseconds(30)}).error, HasSubstr("Timeout"));
  }
  // Lets the handler reply only after `dropped` has gone out of scope, so that a late callback
  // would show up as a failure.
  release.count_down();
  FinishRequests(client);
}

}  // namespace
}  // namespace driftshot
