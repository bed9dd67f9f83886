#pragma once

#include <optional>

#include "engine/ui/RectTransform.hpp"

namespace driftshot {

/// Arranges a rectangle and everything below it now, for code that is about to read positions or sizes.
/// Otherwise whatever changed is arranged just before the frame is drawn.
void RebuildLayout(RectTransform& root);

/// Notes that something has changed which the groups and fitters round this rectangle go by.
void MarkLayoutDirty(RectTransform& changed);

/// The length that a rectangle asks for: its `LayoutElement`'s, else its content's, else the one it has.
float PreferredLength(const RectTransform& rectangle, Axis axis);

/// A component whose content has a natural size: a label, a layout group.
class Measurable {
 public:
  /// Widths are settled first, so a height may depend on the rectangle's width.
  virtual float ContentLength(Axis axis) const = 0;

 protected:
  ~Measurable() = default;
};

/// Overrules what a rectangle asks of its layout group or fitter.
class LayoutElement final : public UiComponent {
 public:
  struct Settings {
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    Vec2 minSize{0.f};
    /// Caps the content's width, so that a label grows with a short text and wraps a long one.
    std::optional<float> maxWidth;
    /// Its share of the room that is left over along a row or column.
    float flexible = 0.f;
  };

  LayoutElement() = default;
  explicit LayoutElement(const Settings& settings) : m_Settings(settings) {}

  const Settings& Values() const { return m_Settings; }
  void SetPreferredWidth(float width);
  void SetPreferredHeight(float height);

 private:
  Settings m_Settings;
};

/// Keeps its rectangle at the size that it asks for, growing away from the pivot.
class SizeFitter final : public UiComponent {
 public:
  struct Settings {
    bool width = false;
    bool height = false;
  };

  explicit SizeFitter(const Settings& settings) : m_Settings(settings) {}

  bool Fits(Axis axis) const { return Enabled() && (axis == kHorizontal ? m_Settings.width : m_Settings.height); }

 private:
  void OnEnable() override { MarkLayoutDirty(Rectangle()); }

  Settings m_Settings;
};

}  // namespace driftshot
