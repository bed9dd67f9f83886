#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

/// Short vibrations, on a device that has them. The newest one serves.
class HapticManager : public Component {
 public:
  enum class HapticType { warning, failure, success, light, medium, heavy, Default, vibrate, selection };

  /// Empty in a scene that has none.
  static Ref<HapticManager> Instance();

  /// The stored switch in the settings, which is off until it is first set.
  static bool IsWanted();
  static void SetWanted(bool wanted);

  /// Vibrates if the player has that switched on in the settings, and the scene has a manager.
  static void TriggerIfWanted(HapticType type);

  void TriggerHaptic(HapticType type);
  /// Switches all vibration off, or on again.
  void Toggle();

 private:
  void OnCreate() override;
};

}  // namespace driftshot
