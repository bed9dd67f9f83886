// Damage that comes later, or spreads to the neighbours.
#include "crew/Splash.hpp"
#include "raft/Raft.hpp"

namespace driftshot {

// Entries add up: a second dose joins the first and does not replace it.
void Raft::SetTimedDamage(float timedDmg, int timedDmgRound) {
  m_TimedDamage.push_back({timedDmg, timedDmgRound});
  if (m_AcidEffect) m_AcidEffect->SetActive(true);
}

void Raft::SetAcidRainDamage(float timedDmg, int timedDmgRound, float instantDamage) {
  SetDamage(instantDamage, true);
  SetTimedDamage(timedDmg, timedDmgRound);
}

// Only the lingering damage lands on this raft, while the instant part goes to the splash.
void Raft::SetTimedDamageBehind(float timedDmg, int timedDmgRound, float instantDamage, Vec2 point) {
  SetTimedDamage(timedDmg, timedDmgRound);
  SplashBehind(point, instantDamage);
}

bool Raft::CheckForTimedDamage() {
  // The due damage is taken out of the list before any of it strikes.
  const std::vector<float> due = TakeDueDamage(m_TimedDamage);
  for (const float damage : due) SetDamage(damage, true);
  // The acid stays visible as long as any entry has turns left.
  if (m_AcidEffect && m_TimedDamage.empty()) m_AcidEffect->SetActive(false);
  return !due.empty();
}

void Raft::SetFireDamageFrontBehindPosition(float damage, Vec2 hitPosition) {
  SplashBothSides(Object(), hitPosition.y, damage);
}

}  // namespace driftshot
