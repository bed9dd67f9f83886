/*
 * Plays a particle effect by moving its particles once a frame, letting the emitter add new ones
 * and drawing what is alive. Beginning a run only sets flags and clocks; the next layout phase
 * settles the starting place, prewarms if asked and then advances by the frame's time. Stopping
 * clears the playing flag, so the emitter rests while the particles age out. Spawning and drawing
 * must agree on `worldSpace`, since it decides whether stored positions are in the world or
 * relative to the object.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/render/SpriteMesh.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/FrameLoop.hpp"

namespace driftshot {
namespace {

constexpr float kPrewarmStep = 0.05f;
constexpr float kSwayRadiansPerSecond = 3.f;

}  // namespace

ParticleSystem::ParticleSystem(const Settings& settings)
    : Renderer(settings.sortingLayer, settings.order), m_Settings(settings), m_Random(Random::NewGenerator()) {}

void ParticleSystem::OnEnable() {
  // Only by the layout phase is it known where the object will be drawn.
  Service<FrameLoop>().On(Phase::Layout).Add(this, &ParticleSystem::AdvanceFrame);
  if (m_Settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Service<FrameLoop>().On(Phase::Layout).RemoveAll(this);
  // A loop left marked as playing would make `Begin` return early when the object is enabled
  // again.
  m_Playing = m_HasPlayed = false;
  m_Particles.clear();
}

void ParticleSystem::Play() {
  Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.m_Playing = false; });
}

void ParticleSystem::Clear() {
  Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.m_Particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
  bool alive = false;
  Object().ForEachInChildren<ParticleSystem>(
      [&](const ParticleSystem& system) { alive |= system.m_Playing || !system.m_Particles.empty(); });
  return alive;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(Object().DrawMatrix(), 0.f);
}

// A run without a loop starts over even while it plays. The flags set here are used up later, by
// `AdvanceFrame` and `RunEmitter`.
void ParticleSystem::Begin() {
  if (!IsRunning() || (m_Playing && m_Settings.loop)) return;
  m_Playing = m_HasPlayed = m_BurstIsDue = m_IsFresh = true;
  // The clock starts below zero: with a delay of 2, nothing is born until two seconds have been
  // counted.
  m_RunTime = -m_Settings.delay;
  m_BirthsOwed = 0.f;
}

void ParticleSystem::AdvanceFrame() {
  if (std::exchange(m_IsFresh, false)) {
    // Without this, the way from an older place to this one would count as travel and bring births
    // along it.
    m_LastOrigin = Object().DrawMatrix().origin;
    // A longest lifetime of 1 gives 20 steps of 0.05 seconds. They run through the delay too.
    const int steps = m_Settings.prewarm ? CeilToInt(m_Settings.lifetime.max / kPrewarmStep) : 0;
    for (int i = 0; i < steps; ++i) Advance(kPrewarmStep);
  }
  Advance(m_Settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  // A system that has not begun since it was enabled has no particles either, so `m_HasPlayed`
  // keeps its object from being destroyed.
  if (m_Settings.destroyWhenDone && m_HasPlayed && m_Particles.empty() && !IsAlive()) Object().Destroy();
}

void ParticleSystem::Advance(float seconds) {
  // The living move before the births, because `Spawn` already moves each newcomer by its own
  // share of the frame.
  for (Particle& particle : m_Particles) Move(particle, seconds);
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (m_Playing) RunEmitter(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.velocity.y -= m_Settings.gravity * particle.scale * seconds;
  // Dividing, rather than subtracting a share, keeps a long frame from turning the velocity round.
  particle.velocity /= 1.f + m_Settings.drag * seconds;
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
}

void ParticleSystem::RunEmitter(float seconds) {
  Affine emitter = Object().DrawMatrix();
  const Vec2 origin = emitter.origin;
  // This is updated during the delay as well, so travel before the run starts brings no births.
  const Vec2 lastOrigin = std::exchange(m_LastOrigin, origin);
  m_RunTime += seconds;
  if (m_RunTime < 0.f) return;

  if (std::exchange(m_BurstIsDue, false)) Emit(m_Settings.burst);

  // Births are spread over the frame's time and travel, or a fast emitter would leave clumps.
  m_BirthsOwed += m_Settings.rate * seconds + m_Settings.rateOverDistance * glm::distance(lastOrigin, origin);
  // With 2.75 owed, two are born and 0.75 is carried over. Whole births above the limit are
  // dropped, not saved for later frames.
  const int births = std::min(FloorToInt(m_BirthsOwed), m_Settings.maxParticles);
  m_BirthsOwed = Repeat(m_BirthsOwed, 1.f);
  for (int i = 1; i <= births; ++i) {
    // Two births in a frame of 0.1 seconds get shares of 0.5 and 1: the first is born halfway
    // along the path and is 0.05 seconds old, the second at its end with no age.
    const float share = static_cast<float>(i) / births;
    emitter.origin = Lerp(lastOrigin, origin, share);
    Spawn(emitter, seconds * (1.f - share));
  }

  if (m_RunTime < m_Settings.duration) return;
  m_Playing = m_Settings.loop;
  // A loop without a duration gets no second burst and its clock runs on. Otherwise the time past
  // the end is kept: 0.52 seconds into a run of 0.5, the next starts at 0.02.
  m_BurstIsDue = m_Settings.duration > 0.f;
  if (m_BurstIsDue) m_RunTime -= m_Settings.duration;
}

Vec2 ParticleSystem::BirthPlace(Vec2 heading) {
  const Vec2 reach = m_Settings.shape.size * 0.5f;
  switch (m_Settings.shape.kind) {
    case EmitterShape::Kind::Box: return reach * Vec2{Pick({-1.f, 1.f}), Pick({-1.f, 1.f})};
    // The square root spreads births evenly over the area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the disc.
    case EmitterShape::Kind::Disc: return reach * heading * std::sqrt(m_Random.Value());
    case EmitterShape::Kind::Ring: return reach * heading;
  }
  return Vec2(0.f);
}

void ParticleSystem::Spawn(const Affine& emitter, float age) {
  if (ParticleCount() >= m_Settings.maxParticles) return;
  // Otherwise the particle is stored in the object's own space, and `Render` applies the matrix
  // instead.
  const Affine space = m_Settings.worldSpace ? emitter : Affine{};
  // A matrix that doubles both sides has a determinant of 4 and gives 2. A mirrored one has a
  // negative determinant, hence the absolute value.
  const float scale = std::sqrt(std::abs(space.Determinant()));
  const Vec2 heading = DirectionAt(m_Settings.direction + m_Settings.spread * Pick({-0.5f, 0.5f}));
  m_Particles.push_back({.position = space.Point(BirthPlace(heading)),
                         .velocity = space.Vector(heading * Pick(m_Settings.speed)),
                         .color = m_Settings.color.Evaluate(m_Random.Value()),
                         .age = 0.f,
                         .lifetime = Pick(m_Settings.lifetime),
                         .size = Pick(m_Settings.size) * scale,
                         .angle = Pick(m_Settings.angle),
                         .spin = Pick(m_Settings.spin),
                         .scale = scale,
                         .swayPhase = Pick({0.f, 2.f * kPi}),
                         .sprite = m_Random.Next()});
  Move(m_Particles.back(), age);
}

void ParticleSystem::Render(DrawList& list) {
  if (m_Particles.empty()) return;
  const Affine space = m_Settings.worldSpace ? Affine{} : Object().DrawMatrix();
  const Sprite disc = Sprite::Disc();
  for (const Particle& particle : m_Particles) {
    const std::vector<Sprite>& sprites = m_Settings.sprites;
    // The remainder is taken at drawing, so the index stays in range even if the list of sprites
    // changes during play.
    const Sprite& sprite = sprites.empty() ? disc : sprites[particle.sprite % sprites.size()];
    if (!sprite) continue;

    const float life = InverseLerp(0.f, particle.lifetime, particle.age);
    const float width = particle.size * m_Settings.sizeOverLife.Evaluate(life);
    // Only the length along the x axis is stretched: at speed 5, a stretch of 0.1 adds 0.5 to it,
    // and the height stays as it was.
    const Vec2 size(width + m_Settings.stretch * glm::length(particle.velocity),
                    width * sprite.Size().y / sprite.Size().x);
    const bool facesTravel = m_Settings.faceTravel || m_Settings.stretch > 0.f;
    const Vec2 axis = DirectionAt(particle.angle + (facesTravel ? AngleOf(particle.velocity) : 0.f));
    // Taking away the sine of the phase makes the sway zero at birth, so a particle appears right
    // at its birthplace. It shifts only the drawing, not the stored position.
    const float sway =
        m_Settings.sway * particle.scale *
        (std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond) - std::sin(particle.swayPhase));

    DrawSprite(list, sprite, space * Affine{axis, {-axis.y, axis.x}, particle.position + Vec2(sway, 0.f)},
               {.area = {-sprite.Pivot() * size, (1.f - sprite.Pivot()) * size}},
               {.color = particle.color * m_Settings.colorOverLife.Evaluate(life), .additive = m_Settings.additive});
  }
}

}  // namespace driftshot
