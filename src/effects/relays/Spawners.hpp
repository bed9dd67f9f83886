#pragma once

#include <vector>

#include "effects/Configured.hpp"

namespace driftshot {

class ParticleSystem;

struct EnableRandomSettings {
  /// The last is only ever picked when it is alone.
  std::vector<Ref<SceneObject>> Objects;
};

/// Shows one of some objects, and hides the others.
class EnableRandom : public Configured<EnableRandomSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override;
};

struct SpawnTemplateByTimeSettings {
  /// Gives the place and the angle.
  Ref<SceneObject> Target;
  driftshot::Template Template;
  float SpawnTime = 0.f;
};

/// Spawns one object after a while, and then removes itself.
class SpawnTemplateByTime : public Configured<SpawnTemplateByTimeSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;

  float m_Counter = 0.f;
};

struct ParticlesSystemGroupSettings {
  std::vector<Ref<ParticleSystem>> Particles;
  /// Otherwise they wait for `PlayParticles`, whatever their own settings say.
  bool PlayAtStart = false;
};

/// Starts and stops several particle systems as one.
class ParticlesSystemGroup : public Configured<ParticlesSystemGroupSettings> {
 public:
  using Configured::Configured;

  void PlayParticles();
  void StopParticles();

 private:
  void OnCreate() override;
};

struct ExplosionEffectSettings {
  /// Each has a body.
  std::vector<Template> parts;
  int partsCount = 0;
  float torquePower = 0.f;
  /// The range of their upward speed.
  float minForce = 0.f;
  float maxForce = 0.f;
  Vec2 Scale{1.f};
};

/// Throws up a handful of tumbling fragments, which go when its object goes.
class ExplosionEffect : public Configured<ExplosionEffectSettings> {
 public:
  using Configured::Configured;

 private:
  void OnStart() override;
  void ThrowPart();
};

struct ObjectSpawnerSettings {
  bool SpawnAtStart = false;
  Template ObjectToSpawn;
  Ref<SceneObject> ObjectParent;
  // The new object's pose within that parent.
  Vec3 StartPosition{0.f};
  Vec3 StartRotation{0.f};
  Vec3 StartScale{0.f};
  /// Goes on for ever, unless there is a count.
  bool Loop = false;
  /// How many more follow the first.
  int LoopCounter = 0;
  /// The least and the most seconds between two; never under 1.
  Vec2 LoopDelayRange{0.f};
};

/// Spawns an object once, a number of times or for ever.
class ObjectSpawner : public Configured<ObjectSpawnerSettings> {
 public:
  using Configured::Configured;

  void SpawnObject();

 private:
  void OnStart() override;

  int m_LoopCounter = 0;
};

}  // namespace driftshot
