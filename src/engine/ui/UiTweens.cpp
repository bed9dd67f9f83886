/*
 * Builds tweens for interface components out of pairs of getters and setters. Accessors wraps two
 * member functions into a property, two further helpers do so for the anchored position or one
 * axis of it, and the public functions hand the result to TweenTo or Shake. The typed text instead
 * drives its label from a share that runs from 0 to 1.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {
namespace {

// The lambdas hold copies of the reference and the member pointers, since they run after this call
// has returned. `target` is dereferenced at once, so it must not be null.
template <class Target, class Get, class Set>
TweenedProperty Accessors(Ref<Target> target, Get get, Set set) {
  return PropertyOf(
      *target, [target, get] { return (*target.*get)(); }, [target, set](auto value) { (*target.*set)(value); });
}

TweenedProperty AnchoredPositionOf(Ref<RectTransform> rectangle) {
  return Accessors(rectangle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// The setter reads the position afresh and replaces one axis, so an X tween and a Y tween can run
// on the same rectangle: at (10, 20), a new X of 15 writes (15, 20).
TweenedProperty AnchoredCoordinateOf(Ref<RectTransform> rectangle, Axis axis) {
  const auto set = [=](float value) {
    Vec2 position = rectangle->AnchoredPosition();
    position[axis] = value;
    rectangle->SetAnchoredPosition(position);
  };
  return PropertyOf(
      *rectangle, [=] { return rectangle->AnchoredPosition()[axis]; }, set);
}

}  // namespace

Tween TweenAlpha(Ref<CanvasGroup> group, float end, float duration) {
  return TweenTo(Accessors(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha), end, duration);
}

Tween TweenAlpha(Ref<Graphic> graphic, float end, float duration) {
  return TweenTo(Accessors(graphic, &Graphic::Alpha, &Graphic::SetAlpha), end, duration);
}

Tween TweenColor(Ref<Graphic> graphic, Color end, float duration) {
  return TweenTo(Accessors(graphic, &Graphic::GetColor, &Graphic::SetColor), end, duration);
}

// The end is held between 0 and 1, so 1.3 aims at 1.
Tween TweenFill(Ref<Image> image, float end, float duration) {
  return TweenTo(Accessors(image, &Image::FillAmount, &Image::SetFillAmount), Clamp01(end), duration);
}

Tween TweenAnchoredPosition(Ref<RectTransform> rectangle, Vec2 end, float duration) {
  return TweenTo(AnchoredPositionOf(rectangle), end, duration);
}

Tween TweenAnchoredX(Ref<RectTransform> rectangle, float end, float duration) {
  return TweenTo(AnchoredCoordinateOf(rectangle, kHorizontal), end, duration);
}

Tween TweenAnchoredY(Ref<RectTransform> rectangle, float end, float duration) {
  return TweenTo(AnchoredCoordinateOf(rectangle, kVertical), end, duration);
}

Tween TweenSizeDelta(Ref<RectTransform> rectangle, Vec2 end, float duration) {
  return TweenTo(Accessors(rectangle, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta), end, duration);
}

Tween TweenPivot(Ref<RectTransform> rectangle, Vec2 end, float duration) {
  return TweenTo(Accessors(rectangle, &RectTransform::Pivot, &RectTransform::SetPivot), end, duration);
}

Tween TweenAnchorMin(Ref<RectTransform> rectangle, Vec2 end, float duration) {
  return TweenTo(Accessors(rectangle, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin), end, duration);
}

Tween TweenAnchorMax(Ref<RectTransform> rectangle, Vec2 end, float duration) {
  return TweenTo(Accessors(rectangle, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax), end, duration);
}

Tween ShakeAnchoredPosition(Ref<RectTransform> rectangle, Vec2 strength, float duration, int vibrato) {
  return Shake(AnchoredPositionOf(rectangle), strength, duration, vibrato);
}

Tween TweenTypedText(Ref<Label> label, std::string text, float duration) {
  label->SetText(text);
  label->SetVisibleCharacters(0);
  const auto reveal = [label, text = std::move(text)](float share) {
    // In a sequence, an earlier tween may have typed another text into the same label meanwhile.
    label->SetText(text);
    // The count is read after SetText, so that it belongs to this text: half of 10 characters
    // shows 5. At a share of 1 no limit is set.
    if (share < 1.f) label->SetVisibleCharacters(RoundToInt(share * label->CharacterCount()));
  };
  return TweenNumber(*label, 0.f, 1.f, duration, reveal).Eased(Ease::Linear);
}

}  // namespace driftshot
