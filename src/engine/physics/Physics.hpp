#pragma once

#include <vector>

#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/LayerMask.hpp"

namespace driftshot {

/// What a ray or a swept circle met. It tests false when there was nothing.
struct Hit {
  explicit operator bool() const { return static_cast<bool>(collider); }

  Ref<Collider> collider;
  Vec2 point{0.f};
  Vec2 normal{0.f};
  float distance = 0.f;
};

/// Queries test real outlines, triggers too, as they are at this moment, and answer in the order in which the
/// colliders were switched on. They allocate nothing but the lists that they return.
namespace Physics {

inline constexpr Vec2 kGravity{0.f, -9.81f};
inline constexpr LayerMask kDefaultLayers = ~LayerMask{kUnqueriedLayer};
inline constexpr float kEndless = 1e5f;

/// Lets `layer` meet those layers and no others. At first every layer meets every layer.
void SetLayerContacts(int layer, LayerMask meets);
void SetLayersMeet(int a, int b, bool meet);

/// The first collider that overlaps an area: `Shape::Point`, `Shape::Circle` or `Shape::Box`.
Ref<Collider> Overlap(const Shape& area, LayerMask layers = kDefaultLayers);
std::vector<Ref<Collider>> OverlapAll(const Shape& area, LayerMask layers = kDefaultLayers);

/// The nearest collider that a moving circle touches; one that it starts in is met at distance 0.
/// The direction need not have length 1. Without a direction or a length it tests the spot.
Hit CircleCast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask layers = kDefaultLayers);
/// All of them, the nearest first.
std::vector<Hit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float length,
                               LayerMask layers = kDefaultLayers);

inline Hit Raycast(Vec2 origin, Vec2 direction, float length = kEndless, LayerMask layers = kDefaultLayers) {
  return CircleCast(origin, 0.f, direction, length, layers);
}

}  // namespace Physics
}  // namespace driftshot
