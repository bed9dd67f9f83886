/*
 * Builds the shared pieces of controls from the plain widgets, and works out the height by which
 * such pieces are scaled.
 */
#include "scenes/kit/WidgetParts.hpp"

#include "scenes/kit/PressFeedback.hpp"

namespace driftshot::Kit {

Widget Pressable(std::string name, const Place& place, Sprite sprite) {
  // The pivot is in the middle of the lower edge, so a change of scale leaves the foot where it
  // is.
  const Place onItsFoot = Stretch().Pivot(0.5f, 0.f);
  return Box(std::move(name), place)
      .Child(sprite ? Picture("Face", onItsFoot, sprite) : Box("Face", onItsFoot))
      .With<PressFeedback>();
}

Widget Capsule(std::string name, const Place& place, const Sprite& sprite, float height, Fill fill) {
  // The borders shrink with the height: a sprite 100 high, shown at 70, gets 0.7.
  return Box(std::move(name), place)
      .With<Image>({.sprite = sprite, .borderScale = height / sprite.Size().y, .fill = fill, .stopsPointer = false});
}

float HeightOf(const Place& place, float usual) {
  // Only with equal anchors is `sizeDelta.y` the height itself; otherwise it is a difference from
  // the parent's.
  return place.anchorMin.y == place.anchorMax.y ? place.sizeDelta.y : usual;
}

}  // namespace driftshot::Kit
