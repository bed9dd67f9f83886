/*
 * Settles where a drawable sorts before its quads are added, by the same step for a single
 * renderer and for a whole sorting group.
 */
#include "engine/render/Renderer.hpp"

#include "engine/render/DrawList.hpp"

namespace driftshot {
namespace {

void TakePlace(DrawList& list, SortingLayer layer, int order) {
  if (layer) list.BreakFree();
  list.SortAt(layer, order);
}

}  // namespace

void Renderer::Draw(DrawList& list) {
  // Saved before the place is taken, so that neither the new order nor breaking free outlasts this
  // renderer's quads.
  const DrawList::State inherited = list.Save();
  TakePlace(list, m_SortingLayer, m_SortingOrder);
  if (!list.Hidden()) Render(list);
  list.Restore(inherited);
}

void Renderer::OnCloned(const Component& original) {
  const auto& renderer = static_cast<const Renderer&>(original);
  m_SortingLayer = renderer.m_SortingLayer;
  m_SortingOrder = renderer.m_SortingOrder;
}

void SortingGroup::Arrange(DrawList& list) {
  TakePlace(list, m_Settings.sortingLayer, m_Settings.order);
  list.BeginGroup();
}

}  // namespace driftshot
