#pragma once

#include <memory>
#include <string>

namespace driftshot {

/// One step of a vibration pattern; an amplitude of 0 is a pause.
struct VibrationPulse {
  float seconds = 0.f;
  float amplitude = 1.f;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  /// From 0, which is never shown, through 3, the usual, to 4, which is urgent.
  int importance = 3;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
};

/// What `Device` needs of an operating system. This base is a quiet, English, connected phone that touches nothing
/// outside the program, which is what tests and playtests run on.
class DeviceDriver {
 public:
  virtual ~DeviceDriver() = default;

  virtual bool CanVibrate() { return false; }
  virtual void Vibrate(const VibrationPulse&) {}
  virtual void Notify(const NotificationChannel&, const LocalNotification&) {}
  virtual std::string SystemLanguage() { return "en"; }
  virtual bool IsInternetReachable() { return true; }
  virtual bool OpenUrl(const std::string&) { return true; }
};

/// The driver for the Linux desktop.
std::unique_ptr<DeviceDriver> MakeDesktopDriver();

}  // namespace driftshot
