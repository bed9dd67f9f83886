#pragma once

#include <string>

#include "engine/timing/Tween.hpp"

// Each tween's target, for `KillTweens`, is the component that it is given.

namespace driftshot {

class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;

Tween TweenAlpha(Ref<CanvasGroup> group, float end, float duration);
Tween TweenAlpha(Ref<Graphic> graphic, float end, float duration);
Tween TweenColor(Ref<Graphic> graphic, Color end, float duration);
Tween TweenFill(Ref<Image> image, float end, float duration);

Tween TweenAnchoredPosition(Ref<RectTransform> rectangle, Vec2 end, float duration);
Tween TweenAnchoredX(Ref<RectTransform> rectangle, float end, float duration);
Tween TweenAnchoredY(Ref<RectTransform> rectangle, float end, float duration);
Tween TweenSizeDelta(Ref<RectTransform> rectangle, Vec2 end, float duration);
Tween TweenPivot(Ref<RectTransform> rectangle, Vec2 end, float duration);
Tween TweenAnchorMin(Ref<RectTransform> rectangle, Vec2 end, float duration);
Tween TweenAnchorMax(Ref<RectTransform> rectangle, Vec2 end, float duration);
Tween ShakeAnchoredPosition(Ref<RectTransform> rectangle, Vec2 strength, float duration, int vibrato = 10);

/// Types a text in at an even pace. The whole of it is set at once and then revealed, so that its lines never jump.
Tween TweenTypedText(Ref<Label> label, std::string text, float duration);

}  // namespace driftshot
