/*
 * Holds vibration pulses and notifications until they are due, then hands them to the driver. The
 * constructor hooks Update into the frame loop's Completions phase, where both count down in
 * unscaled time.
 */
#include "engine/host/Device.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {

Device::Device() {
  Service<FrameLoop>().On(Phase::Completions).Add(this, [this] { Update(Time::UnscaledDelta()); });
}

void Device::Update(float elapsedSeconds) {
  m_PulseSecondsLeft -= elapsedSeconds;
  PlayDuePulse();
  for (PendingNotification& pending : m_Notifications) {
    pending.secondsLeft -= elapsedSeconds;
    if (pending.secondsLeft <= 0.f) m_Driver->Notify(pending.channel, pending.notification);
  }
  std::erase_if(m_Notifications, [](const PendingNotification& pending) { return pending.secondsLeft <= 0.f; });
}

void Device::Vibrate(std::vector<VibrationPulse> pattern) {
  if (!CanVibrate()) return;
  // An empty pattern drops the pulses still waiting and starts none.
  m_Pulses = std::move(pattern);
  m_PulseSecondsLeft = 0.f;
  PlayDuePulse();
}

void Device::PlayDuePulse() {
  if (m_Pulses.empty() || m_PulseSecondsLeft > 0.f) return;
  const VibrationPulse pulse = m_Pulses.front();
  m_Pulses.erase(m_Pulses.begin());
  // A pause takes up its time here but never reaches the driver. At most one pulse starts per
  // call: with updates 0.04 seconds apart, a pulse of 0.1 leaves 0.06, 0.02, then -0.02, so the
  // next starts on the third update.
  m_PulseSecondsLeft = pulse.seconds;
  if (pulse.amplitude > 0.f) m_Driver->Vibrate(pulse);
}

void Device::RegisterNotificationChannel(NotificationChannel channel) {
  // Registering a known id again replaces its channel.
  std::erase_if(m_Channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
  m_Channels.push_back(std::move(channel));
}

void Device::PostNotification(std::string_view channelId, LocalNotification notification, float delaySeconds) {
  const auto channel = std::ranges::find(m_Channels, channelId, &NotificationChannel::id);
  if (channel == m_Channels.end()) {
    Log::Warning("There is no notification channel \"{}\"", channelId);
  } else if (channel->importance > 0) {
    // The channel is copied, so registering its id again changes only notifications posted later.
    // Even without a delay, the notification waits for the next Update.
    m_Notifications.push_back({*channel, std::move(notification), delaySeconds});
  }
}

bool Device::OpenUrl(const std::string& url) {
  const bool isWebOrMail = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  if (isWebOrMail && m_Driver->OpenUrl(url)) return true;
  Log::Warning("The address \"{}\" could not be opened", url);
  return false;
}

std::string_view Device::Version() { return DRIFTSHOT_VERSION; }

std::filesystem::path Device::UserDataFolder(std::string_view program) {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  // An unset variable gives an empty path, which is not absolute, so it is passed over just as a
  // relative one is. With only HOME=/home/me set, the folder is /home/me/.local/share/ followed by
  // the program's name.
  if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / program;
  if (const auto home = variable("HOME"); home.is_absolute()) return home / ".local/share" / program;
  throw std::runtime_error("Progress cannot be saved, because this user has no home folder.");
}

}  // namespace driftshot
