/*
 * Turns a kind of feedback into a pulse pattern and sends it to the device. Two switches are kept
 * apart: the stored setting, which TriggerIfWanted consults, and one in memory, which
 * TriggerHaptic itself obeys. A direct call to TriggerHaptic therefore ignores the stored setting.
 */
#include "core/sound/HapticManager.hpp"

#include <vector>

#include "core/singletons/InstanceSlot.hpp"
#include "engine/host/Device.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

constexpr std::string_view kWantedKey = "VibrationSlider";

using HapticType = HapticManager::HapticType;

// Held as a service rather than in the manager, so the choice carries over when another manager
// takes its place.
struct VibrationSwitch {
  bool on = true;
};

std::vector<VibrationPulse> PatternOf(HapticType type) {
  constexpr VibrationPulse kTick{0.01f, 0.25f};
  constexpr VibrationPulse kLight{0.02f, 0.3f};
  constexpr VibrationPulse kMedium{0.04f, 0.6f};
  constexpr VibrationPulse kHeavy{0.08f, 1.f};
  constexpr VibrationPulse kGap{0.05f, 0.f};
  constexpr VibrationPulse kNudge{0.1f, 0.6f};
  constexpr VibrationPulse kBuzz{0.4f, 1.f};

  switch (type) {
    case HapticType::warning: return {kHeavy, kGap, kMedium};
    case HapticType::failure: return {kMedium, kGap, kMedium, kGap, kHeavy, kGap, kLight};
    case HapticType::success: return {kLight, kGap, kHeavy};
    case HapticType::medium: return {kMedium};
    case HapticType::heavy: return {kHeavy};
    case HapticType::Default: return {kNudge};
    case HapticType::vibrate: return {kBuzz};
    case HapticType::selection: return {kTick};
    // The light type comes here too, having no case of its own.
    default: return {kLight};
  }
}

}  // namespace

Ref<HapticManager> HapticManager::Instance() { return StoredInstance<HapticManager>(); }

// Overwrites whatever was stored, so a newer manager takes over without the older one being
// destroyed.
void HapticManager::OnCreate() { StoredInstance<HapticManager>() = this; }

bool HapticManager::IsWanted() { return Service<KeyValueStore>().GetInt(kWantedKey) == 1; }

void HapticManager::SetWanted(bool wanted) { Service<KeyValueStore>().SetInt(kWantedKey, wanted ? 1 : 0); }

void HapticManager::TriggerIfWanted(HapticType type) {
  if (Instance() && IsWanted()) Instance()->TriggerHaptic(type);
}

void HapticManager::TriggerHaptic(HapticType type) {
  Device& device = Service<Device>();
  if (device.CanVibrate() && Service<VibrationSwitch>().on) device.Vibrate(PatternOf(type));
}

void HapticManager::Toggle() {
  Service<VibrationSwitch>().on = !Service<VibrationSwitch>().on;
  // Comes after the flip, so a tick confirms switching on, and switching off is silent.
  TriggerHaptic(HapticType::selection);
}

}  // namespace driftshot
