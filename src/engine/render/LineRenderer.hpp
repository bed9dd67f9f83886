#pragma once

#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/render/Ribbon.hpp"

namespace driftshot {

/// Draws a band through a list of points.
class LineRenderer : public Renderer {
 public:
  struct Settings {
    std::vector<Vec2> points;
    RibbonStyle style;
    SortingLayer sortingLayer;
    int order = 0;
    bool worldSpace = true;  ///< Otherwise the points and the width are in the object's own space.
  };

  LineRenderer() : LineRenderer(Settings{}) {}
  explicit LineRenderer(const Settings& settings)
      : Renderer(settings.sortingLayer, settings.order), m_Settings(settings) {}

  std::vector<Vec2>& Points() { return m_Settings.points; }
  RibbonStyle& Style() { return m_Settings.style; }

 private:
  void Render(DrawList& list) override;

  Settings m_Settings;
};

}  // namespace driftshot
