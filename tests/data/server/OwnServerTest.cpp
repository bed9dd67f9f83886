/*
 * Sends HTTP requests from the OwnServer client to a loopback server and checks both the wire
 * format and the callbacks. The server stores each request in `seen` and answers with `reply`, so
 * a test changes `reply` before it sends. Results come in while frames run, so a test pumps frames
 * until HttpClient is idle before it reads `answers` or `errors`.
 */
#include "data/server/OwnServer.hpp"

#include <thread>

#include "support/EngineTest.hpp"
#include "support/LoopbackServer.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Answer = ApiResponse<bool>;

class OwnServerTest : public EngineTest {
 protected:
  OwnServerTest() { Service<OwnServerSettings>().BASE_URI = server->Url(); }

  void Get(std::string_view path, const OwnServer::QueryParams& query = {}) {
    OwnServer::Get<Answer>(path, query, onResult, onError);
    RunUntilAnswered();
  }

  static void RunUntilAnswered() {
    for (; Service<HttpClient>().IsBusy(); RunFrames()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  LoopbackServer::Reply reply{200, R"({"Result":true,"Error":null,"ErrorCode":0})"};
  LoopbackServer::Request seen;
  // Declared after `reply` and `seen`, which the handler uses, so it is destroyed before them. It
  // is optional so that a test can shut it down.
  std::optional<LoopbackServer> server{[this](const LoopbackServer::Request& request) {
    seen = request;
    return reply;
  }};

  std::vector<Answer> answers;
  std::vector<std::string> errors;
  std::function<void(const Answer&)> onResult = [this](const Answer& answer) { answers.push_back(answer); };
  OwnServer::OnError onError = [this](const GameServiceError& error) { errors.push_back(error.ErrorMessage); };
};

TEST_F(OwnServerTest, AGetJoinsItsPathAsItStandsAndEscapesItsQuery) {
  // The path is appended verbatim, so its leading slash yields two. An empty value keeps its `=`,
  // and ü is escaped as its two UTF-8 bytes.
  Get("/IPLocation", {{"id", 5}, {"v", {}}, {"a b", "x&y=ü"}});
  EXPECT_EQ(seen.target, "/api//IPLocation?id=5&v=&a%20b=x%26y%3D%C3%BC");
  EXPECT_TRUE(answers.at(0).Result);
  EXPECT_THROW(answers[0].CreateGameServiceError(), std::logic_error);
}

TEST_F(OwnServerTest, APostSendsJsonAndARefusalCarriesItsCode) {
  // The status stays 200, so the refusal arrives as an answer and not through onError.
  reply.body = R"({"Error":"Too poor","ErrorCode":25})";
  OwnServer::PostJson<Answer>("Shop/Buy", std::vector{1, 2}, onResult, onError);
  RunUntilAnswered();
  EXPECT_EQ(seen.contentType, "application/json; charset=UTF-8");
  EXPECT_EQ(seen.body, "[1,2]");
  const GameServiceError error = answers.at(0).CreateGameServiceError();
  EXPECT_EQ(error.ErrorMessage, "Too poor");
  EXPECT_EQ(std::any_cast<ServerErrorCode>(error.CustomData), ServerErrorCode::NotEnoughHc);
}

TEST_F(OwnServerTest, APostWithoutAResultCallbackIsSentAndForgotten) {
  // Without a result callback, even a 500 leaves onError uncalled.
  reply.status = 500;
  OwnServer::PostJson<Answer>("Ping", 1, {}, onError);
  RunUntilAnswered();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(OwnServerTest, EveryKindOfFailureReachesTheErrorCallback) {
  for (const auto& [status, body] : {std::pair{500, "Down for repairs"}, {200, "<html>"}, {200, R"({"Result":[]})"}}) {
    reply = {status, body};
    Get("Time");
  }
  // The address is still set but nobody listens, which must read differently from the cleared
  // settings below.
  server.reset();
  Get("Time");
  Service<OwnServerSettings>() = {};
  Get("Time");
  EXPECT_THAT(errors, ElementsAre("Down for repairs", HasSubstr("malformed"), HasSubstr("Result"), HasSubstr("connect"),
                                  HasSubstr("no address")));
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace driftshot
