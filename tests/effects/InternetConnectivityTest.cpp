/*
 * Runs the connectivity probe against a local server, once with an answer of 200 and once with
 * 503, then quits through the message that the failure leaves open.
 */
#include <optional>

#include <gtest/gtest.h>

#include "core/messages/MessageYesOrNo.hpp"
#include "effects/widgets/InternetConnectivity.hpp"
#include "engine/host/Device.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Button.hpp"
#include "support/GameTest.hpp"
#include "support/LoopbackServer.hpp"

namespace driftshot {
namespace {

using InternetConnectivityTest = GameTest;

TEST_F(InternetConnectivityTest, OnlyAFailedProbeStopsTheGameAndOffersToQuit) {
  SkipTo(Scenes::MainMenu);
  const LoopbackServer server(
      [](const LoopbackServer::Request& request) { return LoopbackServer::Reply{request.target == "/" ? 200 : 503}; });
  // The failing pass has to come last: it leaves the time scale at 0 and the message on screen,
  // and the tap after the loop needs that message.
  for (const bool reachable : {true, false}) {
    std::optional<bool> answer;
    // An empty suffix keeps the request target at "/", which is answered with 200; "down" makes it
    // something else and so gives 503.
    const auto probe =
        Build("Probe")
            .With<InternetConnectivity>({Templates().MessageYesOrNo_V3, server.Url() + (reachable ? "" : "down")})
            .Spawn();
    probe->Get<InternetConnectivity>()->internetConnectivity([&](bool connected) { answer = connected; });
    FinishRequests(Service<HttpClient>());
    RunFor(0.5f);
    EXPECT_EQ(answer, reachable);
    EXPECT_EQ(Time::Scale(), reachable ? 1.f : 0.f);
  }
  Tap(*FindComponent<MessageYesOrNo>()->NegativeButton);
  EXPECT_TRUE(Service<Device>().IsQuitRequested());
}

}  // namespace
}  // namespace driftshot
