/*
 * Puts a recording driver behind a `Device`, moves time on by hand, and reads from the shared list
 * which calls got through and in what order.
 */
#include "engine/host/Device.hpp"

#include <gmock/gmock.h>

#include "support/LogCapture.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;

class DeviceTest : public testing::Test {
 protected:
  struct RecordingDriver : DeviceDriver {
    explicit RecordingDriver(std::vector<std::string>& calls) : calls(calls) {}
    bool CanVibrate() override { return true; }
    void Vibrate(const VibrationPulse& pulse) override { calls.push_back(fmt::format("buzz {}", pulse.amplitude)); }
    void Notify(const NotificationChannel&, const LocalNotification& note) override { calls.push_back(note.title); }
    // `emplace_back` returns the new string, so this both records the address and reports success
    // for one that is not empty.
    bool OpenUrl(const std::string& url) override { return !calls.emplace_back(url).empty(); }

    std::vector<std::string>& calls;
  };

  DeviceTest() { device.SetDriver(std::make_unique<RecordingDriver>(calls)); }

  LogCapture log;
  // Declared before the device so that it outlives the driver, which holds a reference to it.
  std::vector<std::string> calls;
  Device device;
};

TEST_F(DeviceTest, PulsesAndNotificationsComeWhenDueAndOnce) {
  device.RegisterNotificationChannel({.id = "news"});
  device.PostNotification("news", {.title = "Ahoy"}, 3.f);
  // This channel was never registered, so the note must not reach the driver.
  device.PostNotification("unknown", {.title = "Lost"});
  // The middle pulse has an amplitude of 0: it takes up its time as a pause, without a call.
  device.Vibrate({{1.f, 0.5f}, {1.f, 0.f}, {1.f, 1.f}});
  device.Update(1.f);
  EXPECT_THAT(calls, ElementsAre("buzz 0.5"));
  for (int second = 0; second < 4; ++second) device.Update(1.f);
  EXPECT_THAT(calls, ElementsAre("buzz 0.5", "buzz 1", "Ahoy"));
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
  // A file scheme, a word shaped like a command-line option and a bare path are all turned away
  // before the driver.
  for (const char* url : {"file:///bin/sh", "--help", "/tmp/run.desktop", "https://example.org/"}) device.OpenUrl(url);
  EXPECT_THAT(calls, ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace driftshot
