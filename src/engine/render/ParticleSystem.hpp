#pragma once

#include <vector>

#include "engine/base/Random.hpp"
#include "engine/render/ParticleSettings.hpp"
#include "engine/render/Renderer.hpp"

namespace driftshot {

/// Plays an effect of many small sprites. It has a random generator of its own, so it never changes how a game goes.
/// `Play`, `Stop`, `Clear` and `IsAlive` take in the systems on the active objects below it.
class ParticleSystem : public Renderer {
 public:
  using Settings = ParticleSettings;

  ParticleSystem() : ParticleSystem(Settings{}) {}
  explicit ParticleSystem(const Settings& settings);

  /// Starts a run afresh, and leaves the living particles be. A loop that is playing just goes on.
  void Play();
  /// Ends the births. The living particles see their lives out.
  void Stop();
  /// Removes the living particles.
  void Clear();

  /// Adds particles now, playing or not.
  void Emit(int count);

  bool IsPlaying() const { return m_Playing; }
  /// Playing, or with particles still to be seen.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

  /// For changing the effect as it plays.
  Settings& Effect() { return m_Settings; }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float age;
    float lifetime;
    float size;
    float angle;
    float spin;
    float scale;  ///< Of the object at its birth, for one that lives in the world.
    float swayPhase;
    unsigned sprite;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Render(DrawList& list) override;

  void Begin();
  void AdvanceFrame();
  void Advance(float seconds);
  void Move(Particle& particle, float seconds) const;
  void RunEmitter(float seconds);
  void Spawn(const Affine& emitter, float age);
  Vec2 BirthPlace(Vec2 heading);
  float Pick(RandomRange range) { return m_Random.Range(range.min, range.max); }

  Settings m_Settings;
  RandomGenerator m_Random;
  std::vector<Particle> m_Particles;

  bool m_Playing = false;
  bool m_HasPlayed = false;
  bool m_BurstIsDue = false;
  bool m_IsFresh = false;  ///< It has not had a frame since it began, so its place may not have been settled.
  float m_RunTime = 0.f;
  float m_BirthsOwed = 0.f;
  Vec2 m_LastOrigin{0.f};
};

}  // namespace driftshot
