/*
 * Picks, plays or creates objects for their component. ObjectSpawner keeps itself going by queuing
 * its next call at the end of a spawn, while SpawnTemplateByTime adds up frame times until its
 * moment comes.
 */
#include "effects/relays/Spawners.hpp"

#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Builder.hpp"

namespace driftshot {

void EnableRandom::OnCreate() {
  for (const Ref<SceneObject>& object : Objects) object->SetActive(false);
  if (!Objects.empty()) Objects[Random::Index(Objects.size() - 1)]->SetActive(true);
}

void SpawnTemplateByTime::Update() {
  m_Counter += Time::Delta();
  if (m_Counter < SpawnTime) return;
  Remove();
  Template.Instantiate({.position = Target->Position2D(), .angle = Target->Angle()});
}

void ParticlesSystemGroup::PlayParticles() {
  for (const Ref<ParticleSystem>& system : Particles) system->Play();
}

void ParticlesSystemGroup::StopParticles() {
  for (const Ref<ParticleSystem>& system : Particles) system->Stop();
}

void ParticlesSystemGroup::OnCreate() {
  for (const Ref<ParticleSystem>& system : Particles) {
    // Some of them wake before the group does, and some after.
    if (!system->IsRunning()) {
      // Not running yet, so the flag alone settles whether it plays when it is enabled.
      system->Effect().playOnEnable = PlayAtStart;
    } else if (PlayAtStart) {
      system->Play();
    } else {
      // Already running against the group's setting: the flag keeps a later enable from starting
      // it again, and Clear takes away the particles that are already out.
      system->Effect().playOnEnable = false;
      system->Stop();
      system->Clear();
    }
  }
}

void ExplosionEffect::OnStart() {
  for (int i = 0; i < partsCount; ++i) ThrowPart();
}

void ExplosionEffect::ThrowPart() {
  constexpr float kScatter = 0.1f;
  constexpr float kSidewaysSpeed = 1.f;

  const Template& kind = parts.at(Random::Index(parts.size()));
  const Vec2 offset{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
  const Ref<SceneObject> part =
      kind.Instantiate({.position = Object().Position2D() + offset, .angle = Random::Range(0.f, 360.f)});
  part->SetLocalScale(Scale);
  part->SetParent(Object());

  Body& body = *part->Get<Body>();
  body.SetVelocity({Random::Range(-kSidewaysSpeed, kSidewaysSpeed), Random::Range(minForce, maxForce)});
  body.AddTorque(Random::Range(-torquePower, torquePower));
}

void ObjectSpawner::SpawnObject() {
  const Ref<SceneObject> spawned = ObjectToSpawn.Instantiate({.parent = ObjectParent});
  spawned->SetLocalPosition(StartPosition);
  spawned->SetLocalEuler(StartRotation);
  spawned->SetLocalScale(StartScale);

  // A LoopCounter of 3 gives 4 objects: the first three calls each queue another while
  // m_LoopCounter goes from 0 to 3, and the fourth stops. A count works without Loop, and is not
  // reset.
  if ((Loop && LoopCounter == 0) || m_LoopCounter < LoopCounter) {
    After(Random::Range(LoopDelayRange.x, LoopDelayRange.y), [this] { SpawnObject(); });
    ++m_LoopCounter;
  }
}

void ObjectSpawner::OnStart() {
  constexpr float kShortestDelay = 1.f;
  // Lifts both ends, so (0, 3) becomes (1, 3). It comes before the spawn below, which already
  // draws a delay from the range.
  LoopDelayRange = glm::max(LoopDelayRange, kShortestDelay);
  if (SpawnAtStart) SpawnObject();
}

}  // namespace driftshot
