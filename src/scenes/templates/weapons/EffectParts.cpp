/*
 * Supplies the shared particle emitters from which larger effects are put together. The ready-made
 * ones fill in settings and pass them to one common function, which chooses a sorting layer where
 * none is named and attaches the particle system. They emit a single burst and set no rate, so
 * count is the number of particles and not a rate. A separate function gathers finished parts
 * under a parent that a timer destroys.
 */
#include "scenes/templates/weapons/EffectParts.hpp"

#include "core/Layers.hpp"
#include "effects/relays/TimerDestroy.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace driftshot::Fx {

Sprite Picture(std::string_view name) { return "SpriteBase/Particles/" + std::string(name); }

// The timer takes the parts along with the parent, so the time must cover the longest of them.
// Puffs, for example, can live 0.95 seconds and would be cut off by anything shorter.
Builder Effect(std::string name, float seconds, std::initializer_list<Builder> parts) {
  return Build(std::move(name)).With<TimerDestroy>({.destroyTime = seconds}).Children(parts);
}

// The settings come by value, so filling in the layer leaves the caller's own untouched.
Builder Emitter(std::string name, ParticleSettings settings) {
  if (!settings.sortingLayer) settings.sortingLayer = SortingLayers::Effects;
  return Build(std::move(name)).With<ParticleSystem>(settings);
}

// The first number of each pair is the share of the lifetime, the second the share of the size. A
// particle of 0.2 seconds starts at 45 percent and is at its full size after 0.04.
Ramp<float> Swell() { return Ramp<float>::Keyed({{0.f, 0.45f}, {0.2f, 1.f}, {0.55f, 0.9f}, {1.f, 0.f}}); }

Builder Pop(std::string_view picture, Color color, float size, float seconds) {
  return Emitter("Pop", {.sprites = {Picture(picture)},
                         .burst = 1,
                         .lifetime = seconds,
                         .size = size,
                         .angle = {0.f, 360.f},
                         .color = color,
                         .sizeOverLife = Swell()});
}

// The steps of the size get smaller, so the ring bursts out and then slows.
Builder Shockwave(Color color, float size, float seconds) {
  return Emitter("Shockwave", {.sprites = {Picture("Ring")},
                               .burst = 1,
                               .lifetime = seconds,
                               .size = size,
                               .color = color,
                               .sizeOverLife = {0.2f, 0.7f, 0.92f, 1.f},
                               .colorOverLife = FadeOut(0.3f)});
}

Builder Sparks(Gradient color, int count, float speed) {
  return Emitter("Sparks", {.sprites = {Picture("Spark")},
                            .burst = count,
                            .lifetime = {0.25f, 0.45f},
                            .speed = {0.5f * speed, speed},
                            .size = {0.35f, 0.6f},
                            .color = std::move(color),
                            .gravity = 4.f,
                            .drag = 4.f,
                            .sizeOverLife = {1.f, 0.9f, 0.f},
                            .faceTravel = true});
}

// Negative gravity lifts the puffs, while the drag soon brakes the burst outwards, so they end up
// drifting upwards.
Builder Puffs(Gradient color, int count, float speed, float size) {
  return Emitter("Puffs", {.sprites = {Picture("Puff")},
                           .burst = count,
                           .lifetime = {0.45f, 0.95f},
                           .speed = {0.3f * speed, speed},
                           .size = {0.6f * size, size},
                           .angle = {0.f, 360.f},
                           .spin = {-70.f, 70.f},
                           .color = std::move(color),
                           .gravity = -3.f,
                           .drag = 5.f,
                           .sizeOverLife = Swell()});
}

// Without drag, gravity alone bends the path, which gives a throw and a fall. With a speed of 10,
// the bits start at 4.5 to 10.
Builder Bits(std::string_view picture, Gradient color, int count, float speed, float size) {
  return Emitter("Bits", {.sprites = {Picture(picture)},
                          .burst = count,
                          .lifetime = {0.5f, 0.85f},
                          .speed = {0.45f * speed, speed},
                          .spread = 190.f,
                          .size = {0.55f * size, size},
                          .angle = {0.f, 360.f},
                          .spin = {-400.f, 400.f},
                          .color = std::move(color),
                          .gravity = 12.f,
                          .sizeOverLife = {1.f, 1.f, 0.9f, 0.f}});
}

}  // namespace driftshot::Fx
