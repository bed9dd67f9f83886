#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Event.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

/// The names that are raised on the `EventManager`.
namespace Notices {
inline constexpr std::string_view OnScChange = "OnScChange";
inline constexpr std::string_view OnHcChange = "OnHcChange";
inline constexpr std::string_view OnXpChange = "OnXpChange";
inline constexpr std::string_view OnDisplayNameChange = "OnDisplayNameChange";
inline constexpr std::string_view OnPlayerLevelChange = "OnPlayerLevelChange";
inline constexpr std::string_view OnPlayerAvatarChange = "OnPlayerAvatarChange";
inline constexpr std::string_view OnShotFired = "OnShotFired";
inline constexpr std::string_view SucceedShootWithBooster = "SucceedShootWithBooster";
inline constexpr std::string_view TargetReached = "TargetReached";
inline constexpr std::string_view WaitToFinishWalk = "WaitToFinishWalk";
inline constexpr std::string_view HideAimAnims = "HideAimAnims";
inline constexpr std::string_view SucceedTutorialPowerTask = "SucceedTutorialPowerTask";
inline constexpr std::string_view FailedTutorialPowerTask = "FailedTutorialPowerTask";
inline constexpr std::string_view SucceedTutorialAngleTask = "SucceedTutorialAngleTask";
inline constexpr std::string_view FailedTutorialAngleTask = "FailedTutorialAngleTask";
}  // namespace Notices

/// The bus on which code tells other code that something has happened. A listener ends with its owner.
class EventManager : public Component {
 public:
  /// `StartListening(Notices::OnScChange, {this, &TopBar::Refresh})`. One that is added twice runs twice.
  void StartListening(std::string_view eventName, Listener<> listener);
  /// Removes every entry of that owner and method.
  void StopListening(std::string_view eventName, const Listener<>& listener);
  /// Runs the name's listeners in the order in which they were added.
  void TriggerEvent(std::string_view eventName) const;

 private:
  std::map<std::string, Event<>, std::less<>> eventDictionary;
};

}  // namespace driftshot
