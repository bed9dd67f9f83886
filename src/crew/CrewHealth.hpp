#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "crew/TimedDamageTask.hpp"
#include "engine/base/Ref.hpp"

namespace driftshot {

class ShieldController;

/// How a crew member fares: its health, the damage that is still to strike it in later turns, and the shield that it
/// holds up.
struct CrewHealth {
  static constexpr int kFullHealth = 120;

  float maxHealth = kFullHealth;
  float health = kFullHealth;
  std::vector<TimedDamageTask> m_TimedDamage;
  Ref<ShieldController> m_CurrentShield;

  /// Starts afresh with that much.
  void ResetHealth(float full) { maxHealth = health = full; }
  /// Takes a blow, but never below nothing. Answers the health before it.
  float TakeHealth(float damage) { return std::exchange(health, std::max(health - damage, 0.f)); }
  /// Heals, but never beyond a fresh member's health, whatever its own full health is.
  void Heal(float amount) { health = std::min(health + amount, static_cast<float>(kFullHealth)); }
  bool IsAlive() const { return health > 0.f; }

  /// Damage that strikes when that many turns of its side have begun.
  void AddTimedDamage(float damage, int rounds) { m_TimedDamage.push_back({damage, rounds}); }
  /// Counts the timed damage one turn down, and answers what is due, in order.
  std::vector<float> TakeDueTimedDamage() { return TakeDueDamage(m_TimedDamage); }
};

}  // namespace driftshot
