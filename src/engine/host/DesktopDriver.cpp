/*
 * Does on a Linux desktop what Device asks of its driver: it rumbles through SDL's haptics, shows
 * notifications by starting notify-send, and asks SDL and the list of network interfaces for the
 * rest. The first CanVibrate opens the haptic device, and Vibrate relies on that having succeeded,
 * which Device::Vibrate checks before it queues a pattern.
 */
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.hpp"
#include "engine/host/DeviceDriver.hpp"

namespace driftshot {
namespace {

const char* UrgencyOf(const NotificationChannel& channel) {
  constexpr int kUsualImportance = 3;
  // Importance 1 or 2 gives "low" and 4 gives "critical"; Device::PostNotification drops 0 before
  // it gets here.
  if (channel.importance == kUsualImportance) return "normal";
  return channel.importance < kUsualImportance ? "low" : "critical";
}

class DesktopDriver : public DeviceDriver {
 public:
  ~DesktopDriver() override {
    // If the window has shut SDL down already, the haptic device went with it.
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
    if (m_Haptic) SDL_HapticClose(m_Haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool CanVibrate() override {
    FindHaptics();
    return m_CanRumble;
  }

  void Vibrate(const VibrationPulse& pulse) override {
    SDL_HapticRumblePlay(m_Haptic, pulse.amplitude, static_cast<Uint32>(pulse.seconds * 1000.f));
  }

  /// The texts are passed as arguments after "--": no shell sees them, and they cannot pass for options.
  void Notify(const NotificationChannel& channel, const LocalNotification& notification) override {
    // Collects the earlier notify-send processes that have ended, which would otherwise stay
    // behind as zombies. With WNOHANG, waitpid returns 0 only while the child still runs, so a
    // finished child or an error leaves the list.
    std::erase_if(m_Notifiers, [](pid_t notifier) { return waitpid(notifier, nullptr, WNOHANG) != 0; });
    const std::string icon = "--icon=" + notification.smallIcon;
    const auto arguments =
        std::to_array<const char*>({"notify-send", "--urgency", UrgencyOf(channel), icon.c_str(), "--",
                                    notification.title.c_str(), notification.text.c_str(), nullptr});
    pid_t notifier = 0;
    if (posix_spawnp(&notifier, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ) == 0) {
      m_Notifiers.push_back(notifier);
    } else {
      Log::Warning("This desktop cannot show the notification \"{}\"", notification.title);
    }
  }

  std::string SystemLanguage() override {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL puts the preferred locale first and ends the list with a null language, so an empty list
    // also falls back on the base's "en".
    return preferred && preferred->language ? preferred->language : DeviceDriver::SystemLanguage();
  }

  bool IsInternetReachable() override {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
      // An interface can have no address at all, and then ifa_addr is null.
      const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
      const bool isUp = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
      if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
  }

  bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

 private:
  /// Only once the game first wants to rumble: looking through the input devices would hold up the first frame.
  void FindHaptics() {
    // The flag is set before anything can fail, so a search that finds nothing is not repeated and
    // CanVibrate stays cheap.
    if (std::exchange(m_Looked, true) || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    m_Haptic = SDL_HapticOpen(0);
    m_CanRumble = m_Haptic && SDL_HapticRumbleInit(m_Haptic) == 0;
  }

  SDL_Haptic* m_Haptic = nullptr;
  bool m_Looked = false;
  bool m_CanRumble = false;
  std::vector<pid_t> m_Notifiers;
};

}  // namespace

std::unique_ptr<DeviceDriver> MakeDesktopDriver() { return std::make_unique<DesktopDriver>(); }

}  // namespace driftshot
