// A raft object's life, and how pieces fall in a battle.
#include "raft/Raft.hpp"

#include "core/Layers.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {
namespace {

constexpr float kShortestFall = 1.f;
constexpr float kRestSpeed = 0.001f;
constexpr float kRestTime = 1.f;

/// Just under each end of an L's overhang. They are relative to the piece, so they mirror with the right-hand raft.
constexpr std::array kOverhangProbes{Vec2(0.15f, 0.03f), Vec2(1.f, 0.03f)};
constexpr float kOverhangProbeRadius = 0.05f;

}  // namespace

void Raft::OnCreate() {
  m_SpriteRend = IsHull() ? Object().Get<SpriteRenderer>() : Object().FindChild("Sprite")->Get<SpriteRenderer>();
  m_AcidEffect = Object().FindDescendant("AcidEffect");
  _rig = Object().Get<Body>();
  hp = maxHp;
  HideHealthbar();
}

void Raft::Update() {
  // Clears the switch as it reads it, so the raft is hit only once.
  if (std::exchange(DestroyRaft, false)) SetDamage(maxHp, true);
  if ((isDynamic || m_StartDelayCounter) && kPieceShapes.at(RaftID).hasOverhang) BreakIfOverhangLanded();
}

void Raft::ArrangeRaftParts() {
  isDynamic = false;
  Object().ForEachInChildren<Raft>([](Raft& part) { part.SimulatyPhysics(); }, Inactive::Include);
}

void Raft::SimulatyPhysics() {
  // A breaking piece sets its hull's parts falling while it is still among them, and `isDestroyed`
  // keeps it out.
  if (!_rig || isDestroyed) return;
  m_DelayCounter = 0.f;
  m_StartDelayCounter = true;
  isDynamic = false;
  _rig->SetContinuous(true);
  _rig->SetType(BodyType::Dynamic);
}

// A fall has two phases: a second in which stillness is ignored, then a wait for `kRestTime` at
// rest. A piece that never moves is static again after about two seconds.
void Raft::FixedUpdate() {
  if (!_rig) return;
  if (m_StartDelayCounter && (m_DelayCounter += Time::Delta()) >= kShortestFall) {
    m_DelayCounter = m_DelayCheck = 0.f;
    m_StartDelayCounter = false;
    isDynamic = true;
  }
  // The order matters: time is added to `m_DelayCheck` only in steps where the first two
  // conditions hold.
  if (isDynamic && glm::length(_rig->Velocity()) <= kRestSpeed && (m_DelayCheck += Time::Delta()) >= kRestTime) {
    m_DelayCheck = 0.f;
    isDynamic = false;
    _rig->SetType(BodyType::Static);
    _rig->SetContinuous(false);
  }
}

void Raft::BreakIfOverhangLanded() {
  for (const Vec2 probe : kOverhangProbes) {
    const Shape spot = Shape::Circle(Object().ToWorld(probe), kOverhangProbeRadius);
    for (const Ref<Collider>& touched : Physics::OverlapAll(spot, {Layers::Raft})) {
      // The probes can touch the piece's own collider, which must not count. The blow equals the
      // health left, so it always breaks the piece, and the hull pays its share. Returning at once
      // avoids a second blow.
      if (&touched->Object() != &Object()) return SetDamage(hp, true);
    }
  }
}

}  // namespace driftshot
