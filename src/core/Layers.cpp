/*
 * Sets which physics layers meet: `SetLayersMeet` switches off single pairs, while
 * `SetLayerContacts` gives a layer its list of partners, and an empty list leaves it none.
 */
#include "core/Layers.hpp"

#include "engine/physics/Physics.hpp"

namespace driftshot {

void DefineLayerContacts() {
  using namespace Layers;

  Physics::SetLayersMeet(Projectile, Projectile, false);
  for (const int layer : {IgnoreRaycast, Projectile, Character}) Physics::SetLayersMeet(IgnoreRaycast, layer, false);

  Physics::SetLayerContacts(Water, {Default, Water});
  Physics::SetLayerContacts(Debris, {Default, Projectile});

  // These are only there to be found by queries.
  for (const int layer : {RaftSlot, RaftSticker, CharacterTarget, SwapPosition, TargetAI})
    Physics::SetLayerContacts(layer, {});
}

}  // namespace driftshot
