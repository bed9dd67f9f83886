#pragma once

#include "engine/base/Color.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/ui/Pointer.hpp"

namespace driftshot {

/// What images and labels share: a colour, and whether the pointer stops at their rectangle.
class Graphic : public WithRectangle<Drawable>, public PointerTarget {
 public:
  Color GetColor() const { return m_Color; }
  void SetColor(const Color& color) { m_Color = color; }
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { m_Color.a = alpha; }

  bool StopsPointer() const override { return m_StopsPointer; }
  void SetStopsPointer(bool stops) { m_StopsPointer = stops; }

 protected:
  Graphic(const Color& color, bool stopsPointer) : m_Color(color), m_StopsPointer(stopsPointer) {}

 private:
  Color m_Color;
  bool m_StopsPointer;
};

}  // namespace driftshot
