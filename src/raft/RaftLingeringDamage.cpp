// Damage that comes later, or spreads to the neighbours.
#include "battle/BattleManager.hpp"
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "engine/physics/Physics.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kSplashReach = 1.f;
constexpr float kSplashRadius = 0.2f;

template <class T>
Ref<T> SplashedAt(Vec2 point, LayerMask layers) {
  const Ref<Collider> collider = Physics::Overlap(Shape::Circle(point, kSplashRadius), layers);
  return collider ? collider->Object().Get<T>() : nullptr;
}

}  // namespace

void Raft::SetTimedDamage(float timedDmg, int timedDmgRound) {
  m_TimedDamage.push_back({timedDmg, timedDmgRound});
  if (m_AcidEffect) m_AcidEffect->SetActive(true);
}

void Raft::SetAcidRainDamage(float timedDmg, int timedDmgRound, float instantDamage) {
  SetDamage(instantDamage, true);
  SetTimedDamage(timedDmg, timedDmgRound);
}

void Raft::SetTimedDamageBehind(float timedDmg, int timedDmgRound, float instantDamage, Vec2 point) {
  SetTimedDamage(timedDmg, timedDmgRound);
  point.x += BattleManager::Instance().TeamRound == kPlayerSide ? kSplashReach : -kSplashReach;
  if (const auto member = SplashedAt<CrewMember>(point, {Layers::Character})) return member->SetDamage(instantDamage);
  if (const auto part = SplashedAt<Raft>(point, {Layers::Raft})) part->SetDamage(instantDamage, true);
}

bool Raft::CheckForTimedDamage() {
  const std::vector<float> due = TakeDueDamage(m_TimedDamage);
  for (const float damage : due) SetDamage(damage, true);
  if (m_AcidEffect && m_TimedDamage.empty()) m_AcidEffect->SetActive(false);
  return !due.empty();
}

void Raft::SetFireDamageFrontBehindPosition(float damage, Vec2 hitPosition) {
  constexpr LayerMask kBurnable{Layers::Character, Layers::Raft};
  const Vec2 origin(Object().Position2D().x, hitPosition.y);
  for (const float reach : {kSplashReach, -kSplashReach}) {
    const Vec2 point = origin + Vec2(reach, 0.f);
    if (const auto member = SplashedAt<CrewMember>(point, kBurnable)) {
      member->SetDamage(damage, origin);
    } else if (const auto part = SplashedAt<Raft>(point, kBurnable); part && part != this) {
      part->SetDamage(damage, true);
    }
  }
}

}  // namespace driftshot
