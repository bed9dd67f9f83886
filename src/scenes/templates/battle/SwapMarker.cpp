/*
 * Builds a marker in the world: a tinted cell and an icon under one root that carries a trigger
 * collider the size of a cell.
 */
#include "scenes/templates/battle/SwapMarker.hpp"

#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/kit/IdleMotion.hpp"

namespace driftshot {

// Both sprites share a sorting layer, so the icon's order of 1 keeps it in front. The pulse is on
// the icon alone, which leaves the collider's size steady.
Builder SwapMarker() {
  return Build("SwapPosition")
      .Layer(Layers::SwapPosition)
      .With<BoxCollider>({.size = kCellSize, .isTrigger = true})
      .Child(Build("Cell").With<SpriteRenderer>({.sprite = "SpriteBase/RaftParts/CellValid",
                                                 .color = kWhite.WithAlpha(0.7f),
                                                 .sortingLayer = SortingLayers::Effects}))
      .Child(Build("Icon")
                 .With<SpriteRenderer>(
                     {.sprite = "SpriteBase/Markers/Swap", .sortingLayer = SortingLayers::Effects, .order = 1})
                 .With<Kit::IdleMotion>({.pulse = 0.09f, .period = 0.9f}));
}

}  // namespace driftshot
