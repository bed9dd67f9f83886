/*
 * Catches the awaited shot and sends it on towards the raft of the side that is not on turn. A
 * contact starts CatchAndThrow, which marks an aim on that raft, has the subclass seize the shot,
 * waits a frame and then throws. The throw's direction comes from ShotPoint, so only its power is
 * searched for. SimulateTrajectory covers the hold and m_StopMovmenet the time after the throw,
 * and either one blocks a second catch.
 */
#include "battle/hazards/ShotCatcher.hpp"

#include "battle/BattleManager.hpp"
#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/weapons/Projectile.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Builder.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/SlotArange.hpp"

namespace driftshot {
namespace {

constexpr float kProbeRadius = 0.1f;
constexpr float kProbeHeight = 10.f;
constexpr float kLeavingSeconds = 2.f;
constexpr float kAcrossTheWorld = 1000.f;

/// The top of a column that has nobody standing on it, at random.
Vec2 ChooseAim(const TeamBuild::Team& team) {
  const Ref<Raft> hull = team.Hull();
  if (!hull) return team.RaftPivot->Position2D();

  std::vector<Vec2> tops;
  for (const Ref<SlotArange>& column : hull->Columns()) {
    const Vec2 above = column->GetFirstSlotPosition() + Vec2(0.f, kProbeHeight);
    // The cast runs from 10 above the slot to 10 below it. A column counts only if the first thing
    // met is a piece of raft, so a crew member on top rules it out.
    const Hit hit = Physics::CircleCast(above, kProbeRadius, {0.f, -1.f}, 2.f * kProbeHeight);
    if (hit && hit.collider->Object().Get<Raft>()) tops.push_back(hit.point);
  }
  // The last is only taken when there is no other.
  return tops.empty() ? hull->Object().Position2D() : tops[Random::Index(tops.size() - 1)];
}

std::vector<ThrowTarget> AllMarkers() {
  std::vector<ThrowTarget> markers;
  for (const Ref<Collider>& marker :
       Physics::OverlapAll(Shape::Circle(Vec2(0.f), kAcrossTheWorld), {Layers::TargetAI})) {
    // Markers of other catchers that hold a shot at this moment are found too, not just its own.
    const Rect bounds = marker->Bounds();
    markers.push_back({bounds.Centre(), bounds.Width() / 2.f});
  }
  return markers;
}

}  // namespace

void ShotCatcher::OnTriggerEnter(const Contact& contact) {
  // Another ball of the same volley must not have its own shot plucked out of the air, wherever that is.
  const bool isItsShot = Target && &contact.other->Object() == &Target->Object();
  if (isItsShot && !m_StopMovmenet && !SimulateTrajectory) StartRoutine(CatchAndThrow());
}

Routine ShotCatcher::CatchAndThrow() {
  const BattleManager& battle = BattleManager::Instance();
  const Vec2 aim = ChooseAim(battle.TeamOf(OtherSide(battle.State().TeamRound)));
  SoundManager::Instance().PlayRandomSound(HitSounds);
  m_Target = Build("TargetAI")
                 .Layer(Layers::TargetAI)
                 .With<CircleCollider>({.radius = kMarkerRadius, .isTrigger = true})
                 .Spawn({.position = aim});
  Seize(aim);

  SimulateTrajectory = true;
  // Puts a frame between spawning the marker and the query for it in Throw. The shot may be gone
  // by then, in which case only the marker is cleared away.
  co_await NextFrame();
  if (Target) Throw();
  RemoveMarker();
  SimulateTrajectory = false;
}

void ShotCatcher::Throw() {
  const Vec2 start = Target->Object().Position2D();
  const Vec2 direction = -ShotPoint->Up();
  ShotPoint->SetPosition(start);
  ShotPower = FindThrowPower(start, direction, AllMarkers());
  m_Points = SampleThrow(start, direction, ShotPower);
  Target->DeflectSeagullProjectile(ShotPoint->Angle(), ShotPower);
  AfterThrow();
  OnThrow.Invoke();
}

void ShotCatcher::RemoveMarker() {
  // Emptied along with the destroy, so that the later call from OnDestroy finds nothing left to
  // do.
  if (m_Target) std::exchange(m_Target, nullptr)->Destroy();
}

void ShotCatcher::Leave() {
  Object().Get<Collider>()->SetEnabled(false);
  Object().DestroyAfter(kLeavingSeconds);
}

float ShotCatcher::ShotHeading() const { return Target->GetTeamIndex() == kPlayerSide ? 1.f : -1.f; }

}  // namespace driftshot
