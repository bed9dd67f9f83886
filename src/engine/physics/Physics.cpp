/*
 * Answers overlap and circle-cast queries by walking the physics world's entries, which are
 * brought up to date first, and testing real outlines only where layer, presence and bounding box
 * allow it. Two templates do the walking; the public queries differ in what they keep of the
 * finds: the first, the nearest or the whole list. Layer contacts are handed on to the world.
 */
#include "engine/physics/Physics.hpp"

#include "engine/physics/PhysicsWorld.hpp"

namespace driftshot {
namespace {

/// Visits the colliders whose bounds reach into `bounds`, until `visit` answers false.
template <class Visit>
void ForEachNear(const Rect& bounds, LayerMask layers, Visit visit) {
  for (const PhysicsWorld::Entry& entry : Service<PhysicsWorld>().Entries()) {
    if (layers.Has(entry.layer) && entry.present && entry.bounds.Overlaps(bounds) && !visit(*entry.collider)) return;
  }
}

template <class Visit>
void ForEachHit(Vec2 origin, float radius, Vec2 direction, float length, LayerMask layers, Visit visit) {
  direction = Normalized(direction);
  // Capping the length keeps the swept bounds finite, and a zero direction shrinks the sweep to
  // the starting circle.
  length = direction == Vec2(0.f) ? 0.f : std::min(length, Physics::kEndless);

  ForEachNear(Shape::Capsule(origin, origin + direction * length, radius).Bounds(), layers, [&](Collider& collider) {
    std::optional<Shape::Touch> first;
    for (const Shape& shape : collider.WorldShapes()) {
      // The best distance so far becomes the limit, so a later shape replaces it only when it is
      // met no farther away.
      if (const auto touch = shape.Sweep(origin, radius, direction, first ? first->distance : length)) first = touch;
    }
    if (first) {
      const Vec2 centre = origin + direction * first->distance;
      // At distance 0 the circle may already be deep inside, where stepping back by the radius
      // would miss the contact, so the collider's own closest point is used.
      const Vec2 point = first->distance > 0.f ? centre - first->normal * radius : collider.ClosestPoint(centre);
      visit(Hit{collider, point, first->normal, first->distance});
    }
    return true;
  });
}

}  // namespace

void Physics::SetLayerContacts(int layer, LayerMask meets) {
  // Each call writes both layers' masks, so the other layers' settings towards this one change
  // too.
  for (int other = 0; other < kLayerCount; ++other) SetLayersMeet(layer, other, meets.Has(other));
}

void Physics::SetLayersMeet(int a, int b, bool meet) { Service<PhysicsWorld>().SetLayersMeet(a, b, meet); }

Ref<Collider> Physics::Overlap(const Shape& area, LayerMask layers) {
  Ref<Collider> found;
  ForEachNear(area.Bounds(), layers, [&](Collider& collider) {
    if (collider.Overlaps(area)) found = collider;
    return !found;
  });
  return found;
}

std::vector<Ref<Collider>> Physics::OverlapAll(const Shape& area, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  ForEachNear(area.Bounds(), layers, [&](Collider& collider) {
    if (collider.Overlaps(area)) found.push_back(collider);
    return true;
  });
  return found;
}

Hit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask layers) {
  Hit nearest;
  ForEachHit(origin, radius, direction, length, layers, [&](const Hit& hit) {
    // The strict comparison lets the collider visited earlier win a tie.
    if (!nearest || hit.distance < nearest.distance) nearest = hit;
  });
  return nearest;
}

std::vector<Hit> Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float length, LayerMask layers) {
  std::vector<Hit> hits;
  ForEachHit(origin, radius, direction, length, layers, [&](const Hit& hit) {
    // The upper bound puts equal distances in order of visiting: a new hit at 2 goes between an
    // older 2 and a 5.
    hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &Hit::distance), hit);
  });
  return hits;
}

}  // namespace driftshot
