/*
 * Gives a crew member damage that strikes in later turns, alone or together with damage that
 * strikes at once, and deals it out when it falls due. The setters queue the delayed part, and
 * CheckForTimedDamage later takes out what is due and passes it to SetDamage.
 */
#include "battle/BattleManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/Splash.hpp"

namespace driftshot {

void CrewMember::SetTimedDamage(float timedDmg, int timedDmgRound) {
  AddTimedDamage(timedDmg, timedDmgRound);
  m_AcidEffectCounter = 0.f;
}

// The delayed damage falls on this member, the instant damage on whoever stands behind the point.
void CrewMember::SetTimedDamageBehind(float timedDmg, int timedDmgRound, float instantDamage, Vec2 point) {
  SetTimedDamage(timedDmg, timedDmgRound);
  SplashBehind(point, instantDamage);
}

void CrewMember::SetAcidRainDamage(float timedDmg, int timedDmgRound, float instantDamage) {
  SetDamage(instantDamage);
  SetTimedDamage(timedDmg, timedDmgRound);
}

void CrewMember::SetFireDamageFrontBehindPosition(float damage, Vec2 hitPosition) {
  SplashBothSides(Object(), hitPosition.y, damage);
}

// The first flag tells that damage struck, the second that the last of it was enough to kill. The
// result refers to a field that the next call overwrites, so read it before then.
const std::array<bool, 2>& CrewMember::CheckForTimedDamage() {
  m_DamageChecks = {false, false};
  for (const float damage : TakeDueTimedDamage()) {
    BattleManager::Instance().ShowFloatDamage(Object().Position2D(), damage, false);
    // Health must be compared before SetDamage lowers it: with 20 left, a strike of 25 sets the
    // second flag.
    m_DamageChecks = {true, health <= damage};
    SetDamage(damage);
    TintSkin(kWhite);
  }
  return m_DamageChecks;
}

}  // namespace driftshot
