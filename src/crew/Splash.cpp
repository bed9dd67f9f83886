/*
 * Passes damage on to neighbours by testing a small circle one unit to the side of a point and
 * hurting what it touches, be it a crew member or a raft piece.
 */
#include "crew/Splash.hpp"

#include "battle/BattleManager.hpp"
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "engine/physics/Physics.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kReach = 1.f;
constexpr float kRadius = 0.2f;

Ref<Collider> SplashedAt(Vec2 point, LayerMask layers) {
  return Physics::Overlap(Shape::Circle(point, kRadius), layers);
}

/// A member is pushed away from `source`, unless that is zero.
void Hurt(SceneObject& target, float damage, Vec2 source) {
  if (const auto member = target.Get<CrewMember>()) member->SetDamage(damage, source);
  if (const auto raft = target.Get<Raft>()) raft->SetDamage(damage, true);
}

}  // namespace

void SplashBehind(Vec2 point, float damage) {
  // Behind means further along the way the shot flew: from x = 3 the test is at 4 on the player's
  // turn and at 2 on the opponent's.
  point.x += BattleManager::Instance().State().TeamRound == kPlayerSide ? kReach : -kReach;
  // The layers are tried one by one so that a crew member takes the damage ahead of a raft piece
  // at the same spot.
  for (const int layer : {Layers::Character, Layers::Raft}) {
    if (const auto behind = SplashedAt(point, {layer})) return Hurt(behind->Object(), damage, Vec2(0.f));
  }
}

void SplashBothSides(const SceneObject& struck, float height, float damage) {
  const Vec2 source{struck.Position2D().x, height};
  for (const float side : {kReach, -kReach}) {
    const auto neighbour = SplashedAt(source + Vec2(side, 0.f), {Layers::Character, Layers::Raft});
    // The circle may still touch the struck object itself, which must not be hurt a second time.
    if (neighbour && &neighbour->Object() != &struck) Hurt(neighbour->Object(), damage, source);
  }
}

}  // namespace driftshot
