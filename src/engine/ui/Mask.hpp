#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"

namespace driftshot {

/// Cuts everything below its object, sprites and particles included, to a rectangle. The pointer is cut off with it.
class Mask final : public WithRectangle<Drawable> {
 public:
  struct Settings {
    /// Cuts to this picture's outline, sliced if it has borders. Without one the cut is upright, and cheaper.
    Sprite shape;
    float borderScale = 1.f;
    /// Shows only what lies outside: a hole.
    bool inverse = false;
    /// The rectangle to cut to, if not its own: a hole that moves about in a backdrop.
    Ref<RectTransform> area;
    /// Whether the pointer is cut off too.
    bool cutsPointer = true;
  };

  Mask() = default;
  explicit Mask(const Settings& settings) : m_Settings(settings) {}

  float BorderScale() const { return m_Settings.borderScale; }
  void SetBorderScale(float scale) { m_Settings.borderScale = scale; }

  /// Whether the pointer reaches the masked objects at that point. It goes by the rectangle, not the shape.
  bool LetsPointerThrough(Vec2 worldPoint) const;

 private:
  void ArrangeChildren(DrawList& list) override;

  const RectTransform& Area() const { return m_Settings.area ? *m_Settings.area : Rectangle(); }

  Settings m_Settings;
};

}  // namespace driftshot
