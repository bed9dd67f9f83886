#pragma once

#include "engine/ui/Pointer.hpp"

namespace driftshot {

/// Moves a content rectangle by drag and wheel, with inertia, behind the content's parent (the viewport). It can be
/// pulled past its ends, and springs back. It does not clip by itself: give the viewport a `Mask`. It runs on unscaled
/// time.
class ScrollView : public UiComponent, public PointerTarget, public DragHandler, public WheelHandler {
 public:
  struct Settings {
    Axis axis = kVertical;
    /// The first child, if none is given. Content shorter than the viewport rests where its pivot says.
    Ref<RectTransform> content;
    bool inertia = true;
  };

  ScrollView() = default;
  explicit ScrollView(const Settings& settings) : m_Settings(settings) {}

  RectTransform& Content() const;
  RectTransform& Viewport() const { return *Content().ParentRect(); }
  Axis ScrollAxis() const { return m_Settings.axis; }

  /// How far the content's left or top edge has been scrolled out of the viewport, in canvas units.
  float Offset() const;
  /// Goes there at once, as far as the ends allow, and stops.
  void SetOffset(float offset);
  /// Glides there, easing out.
  void GlideTo(float offset, float seconds);
  /// Goes at once to a share of the way: 0 at the left or top end, 1 at the other.
  void SetProgress(float progress);
  /// The offset that puts an object of the content in the middle of the viewport.
  float OffsetCentring(const RectTransform& item) const;

  bool IsDragging() const { return m_Dragging; }
  /// The change of the offset in a second.
  float Velocity() const { return m_Velocity; }
  void StopMovement();

  void OnGrab(const PointerEvent&) override { m_Velocity = 0.f; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  struct Range {
    float min;
    float max;

    float Clamp(float offset) const { return std::clamp(offset, min, max); }
  };

  /// The offsets at which it may rest.
  virtual Range Limits() const;
  /// The content has moved, or the viewport's length has changed.
  virtual void OnViewChanged() {}

  void SetContent(Ref<RectTransform> content) { m_Settings.content = content; }
  float ViewLength() const { return Viewport().Size()[ScrollAxis()]; }
  void OnDisable() override;

 private:
  struct Glide {
    float from = 0.f;
    float to = 0.f;
    float seconds = 0.f;
    float elapsed = 0.f;

    bool IsUnderWay() const { return elapsed < seconds; }
  };

  void LateUpdate() override;
  void MeasureSpeed(float seconds);
  void Coast(float seconds);
  void MoveTo(float offset);
  void ReportChanges();
  /// A point of the viewport's space as a distance from its left or top edge.
  float Along(Vec2 viewportPoint) const;

  Settings m_Settings;
  Glide m_Glide;
  float m_Velocity = 0.f;
  bool m_Dragging = false;
  /// The point of the content that the pointer holds, as a distance from the content's start.
  float m_Grip = 0.f;
  float m_OffsetLastFrame = 0.f;
  float m_ReportedOffset = 0.f;
  float m_ReportedViewLength = 0.f;
};

}  // namespace driftshot
