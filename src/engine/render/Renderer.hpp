#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/render/SortingLayer.hpp"

namespace driftshot {

/// A drawable with a sorting layer and order of its own: sprites, lines, trails, particles and text in the world.
///
/// Without a layer it is on "Default", or, below a canvas, takes its turn among that canvas's graphics in hierarchy
/// order, and is faded and masked with them. Naming a layer frees it of all that, as far as its sorting group.
class Renderer : public Drawable {
 public:
  SortingLayer GetSortingLayer() const { return m_SortingLayer; }
  void SetSortingLayer(SortingLayer layer) { m_SortingLayer = layer; }

  /// Within a layer, higher orders are in front; equal ones follow the hierarchy.
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }

 protected:
  Renderer(SortingLayer layer, int order) : m_SortingLayer(layer), m_SortingOrder(order) {}

  /// Adds the quads, with the list already sorted for them.
  virtual void Render(DrawList& list) = 0;

  void OnCloned(const Component& original) override;

 private:
  void Draw(DrawList& list) final;

  SortingLayer m_SortingLayer;
  int m_SortingOrder;
};

/// Sorts the renderers on and below its object among themselves, and paints them as one thing. It takes its own place
/// as a `Renderer` does, so one without a layer keeps a whole raft within the window that shows it.
class SortingGroup : public Drawable {
 public:
  struct Settings {
    SortingLayer sortingLayer;
    int order = 0;
  };

  SortingGroup() = default;
  explicit SortingGroup(const Settings& settings) : m_Settings(settings) {}

  void SetSortingLayer(SortingLayer layer) { m_Settings.sortingLayer = layer; }
  void SetSortingOrder(int order) { m_Settings.order = order; }

 private:
  void Arrange(DrawList& list) override;

  Settings m_Settings;
};

}  // namespace driftshot
