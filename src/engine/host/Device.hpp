#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/host/DeviceDriver.hpp"

namespace driftshot {

/// The phone's own services, reached as `Service<Device>()`.
class Device : public Tracked {
 public:
  Device();

  /// Until this is called, the device is the quiet one that `DeviceDriver` describes.
  void SetDriver(std::unique_ptr<DeviceDriver> driver) { m_Driver = std::move(driver); }

  /// Plays the pulses and posts the notifications that have come due. The frame loop calls this, in unscaled time.
  void Update(float elapsedSeconds);

  bool CanVibrate() const { return m_Driver->CanVibrate(); }

  /// Plays `pattern` in place of any that is still playing.
  void Vibrate(std::vector<VibrationPulse> pattern);

  void RegisterNotificationChannel(NotificationChannel channel);

  /// Shows `notification` after a delay, if the game is still running. An unregistered channel shows nothing.
  void PostNotification(std::string_view channelId, LocalNotification notification, float delaySeconds = 0.f);

  /// The user's language as a lower-case ISO 639 code, such as "de".
  std::string SystemLanguage() const { return m_Driver->SystemLanguage(); }

  /// Whether the device is on a network at all. Sends nothing.
  bool IsInternetReachable() const { return m_Driver->IsInternetReachable(); }

  /// Hands a web or mail address to the user's own program for it. Any other kind of address is refused.
  bool OpenUrl(const std::string& url);

  /// Asks the frame loop to end after this frame, whose writes are still saved.
  void RequestQuit() { m_QuitRequested = true; }
  bool IsQuitRequested() const { return m_QuitRequested; }

  /// The program's version, such as "1.0.0".
  static std::string_view Version();

  /// The name of the system that the program runs on.
  static std::string_view Platform() { return "Linux"; }

  /// Where the operating system wants `program` to keep this user's files. Game code asks the key-value store for its
  /// `Folder()` instead, which tests and playtests point elsewhere.
  static std::filesystem::path UserDataFolder(std::string_view program);

 private:
  struct PendingNotification {
    NotificationChannel channel;
    LocalNotification notification;
    float secondsLeft;
  };

  void PlayDuePulse();

  std::unique_ptr<DeviceDriver> m_Driver = std::make_unique<DeviceDriver>();
  std::vector<VibrationPulse> m_Pulses;
  float m_PulseSecondsLeft = 0.f;
  std::vector<NotificationChannel> m_Channels;
  std::vector<PendingNotification> m_Notifications;
  bool m_QuitRequested = false;
};

}  // namespace driftshot
