#include "battle/BattleManager.hpp"
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "engine/physics/Physics.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kSplashReach = 1.f;
constexpr float kSplashRadius = 0.2f;

Ref<Collider> SplashedAt(Vec2 point, LayerMask layers) {
  return Physics::Overlap(Shape::Circle(point, kSplashRadius), layers);
}

void DamageIfRaft(Ref<Collider> collider, float damage) {
  if (const auto raft = collider ? collider->Object().Get<Raft>() : nullptr) raft->SetDamage(damage, true);
}

}  // namespace

void CrewMember::SetTimedDamage(float timedDmg, int timedDmgRound) {
  m_TimedDamage.push_back({timedDmg, timedDmgRound});
  m_AcidEffectCounter = 0.f;
}

void CrewMember::SetTimedDamageBehind(float timedDmg, int timedDmgRound, float instantDamage, Vec2 point) {
  SetTimedDamage(timedDmg, timedDmgRound);
  const Vec2 behind = point + Vec2(BattleManager::Instance().TeamRound == kPlayerSide ? kSplashReach : -kSplashReach, 0.f);
  if (const auto member = Of(SplashedAt(behind, {Layers::Character}))) return member->SetDamage(instantDamage);
  DamageIfRaft(SplashedAt(behind, {Layers::Raft}), instantDamage);
}

void CrewMember::SetAcidRainDamage(float timedDmg, int timedDmgRound, float instantDamage) {
  SetDamage(instantDamage);
  SetTimedDamage(timedDmg, timedDmgRound);
}

void CrewMember::SetFireDamageFrontBehindPosition(float damage, Vec2 hitPosition) {
  const Vec2 source{Object().Position2D().x, hitPosition.y};
  for (const float side : {kSplashReach, -kSplashReach}) {
    const auto neighbour = SplashedAt(source + Vec2(side, 0.f), {Layers::Character, Layers::Raft});
    if (const auto member = Of(neighbour); member && member.Get() != this) member->SetDamage(damage, source);
    DamageIfRaft(neighbour, damage);
  }
}

const std::array<bool, 2>& CrewMember::CheckForTimedDamage() {
  m_DamageChecks = {false, false};
  for (const float damage : TakeDueDamage(m_TimedDamage)) {
    BattleManager::Instance().ShowFloatDamage(Object().Position2D(), damage, false);
    m_DamageChecks = {true, health <= damage};
    SetDamage(damage);
    TintSkin(kWhite);
  }
  return m_DamageChecks;
}

}  // namespace driftshot
