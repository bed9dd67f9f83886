/*
 * Maps a pointer position to a value and the value back to anchors or an image's fill amount.
 * Presses and drags go through SetValue, which notifies; the initial value takes the silent path.
 * Both store and display in SetValueWithoutNotify.
 */
#include "engine/ui/Slider.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot {
namespace {

void AnchorAlong(RectTransform& rectangle, Axis axis, float from, float to) {
  Place place = rectangle.GetPlace();
  place.anchorMin[axis] = from;
  place.anchorMax[axis] = to;
  rectangle.SetPlace(place);
}

}  // namespace

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueWithoutNotify(value);
  // Compares the stored values, so input that rounds or clamps to the present value stays silent.
  if (Value() != before) onValueChanged.Invoke(Value());
}

void Slider::SetValueWithoutNotify(float value) {
  if (m_Settings.wholeNumbers) value = std::round(value);
  m_Settings.value = std::max(Min(), std::min(value, Max()));
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // A press counts as a drag at once, so the value jumps to the pointer without any movement.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!Responds()) return;
  const Ref<RectTransform> moving = m_Settings.handle ? m_Settings.handle : m_Settings.fill;
  // The handle and fill are anchored in shares of their parent, so the pointer must be measured
  // against that same rectangle.
  const RectTransform& track = moving && moving->ParentRect() ? *moving->ParentRect() : Rectangle();
  const Rect area = track.LocalRect();
  const Axis axis = m_Settings.axis;
  // On a track from -100 to 100, a pointer at 50 gives 0.75, which in a range of 0 to 10 is 7.5,
  // or 8 with whole numbers.
  const float share = InverseLerp(area.min[axis], area.max[axis], track.Object().ToLocal(event.worldPosition)[axis]);
  SetValue(Lerp(Min(), Max(), share));
}

void Slider::OnAttached() {
  Control::OnAttached();
  SetValueWithoutNotify(Value());
}

void Slider::ShowValue() const {
  const float share = NormalizedValue();
  // Equal anchors pin the handle to one point of the track.
  if (m_Settings.handle) AnchorAlong(*m_Settings.handle, m_Settings.axis, share, share);
  if (!m_Settings.fill) return;
  if (const auto image = m_Settings.fill->Object().Get<Image>(); image && image->FillKind() != Fill::None) {
    image->SetFillAmount(share);
  } else {
    AnchorAlong(*m_Settings.fill, m_Settings.axis, 0.f, share);
  }
}

}  // namespace driftshot
