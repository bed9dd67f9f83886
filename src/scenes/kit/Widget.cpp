/*
 * Finds and fills the named parts of built widgets, and makes the plain ones that larger ones are
 * put together from. Box makes the bare rectangle, and the other makers add an image, a label or a
 * layout to it. Rename goes through Part but returns the widget it was called on, so that a chain
 * goes on from the whole and not from the part.
 */
#include "scenes/kit/Widget.hpp"

#include <stdexcept>

#include "core/locale/LocalizedLabel.hpp"
#include "engine/ui/Ui.hpp"

namespace driftshot::Kit {

Widget Widget::Part(std::string_view name) const {
  // Each child is searched in turn, so that a widget may share its name with one of its parts.
  for (const Ref<SceneObject>& child : Object()->Children()) {
    if (const Ref<SceneObject> part = child->FindDescendant(name)) return Builder(part);
  }
  // A misspelt name stops the build here, instead of handing on an empty builder.
  throw std::invalid_argument(fmt::format("{} has no part named {}", Object()->Name(), name));
}

Widget Widget::Rename(std::string_view part, std::string name) const {
  Part(part).Named(std::move(name));
  return *this;
}

// A direct child "Face" wins over "Viewport/Content"; with neither, the children go straight onto
// the widget.
Widget Widget::Holding(std::initializer_list<Builder> children) const {
  Ref<SceneObject> holder = Object()->FindChild("Face");
  if (!holder) holder = Object()->FindChild("Viewport/Content");
  Builder(holder ? holder : Object()).Children(children);
  return *this;
}

Widget Box(std::string name, const Place& place) { return Ui(std::move(name), place); }

Widget Picture(std::string name, const Place& place, Sprite sprite, Color tint) {
  // An image without any sprite would show as a white square.
  if (!sprite) sprite = "Kit/Shape/Empty";
  return Box(std::move(name), place)
      .With<Image>({.sprite = sprite, .color = tint, .keepAspect = !sprite.HasBorders(), .stopsPointer = false});
}

Widget Wash(std::string name, const Place& place, Color tint, Sprite sprite) {
  return Box(std::move(name), place).With<Image>({.sprite = sprite, .color = tint, .stopsPointer = false});
}

Widget Text(std::string name, const Place& place, const Caption& caption, const TextStyle& style) {
  // For a key, the label's text is at first the key itself; `LocalizedLabel` gets the same key
  // with its arguments.
  const Builder label = Box(std::move(name), place).With<Label>({.text = caption.text, .style = style});
  return caption.isKey ? label.With<LocalizedLabel>({.key = caption.text, .arguments = caption.arguments}) : label;
}

Widget Row(std::string name, const Place& place, float spacing) {
  return Box(std::move(name), place).With<HorizontalLayout>({.spacing = spacing});
}

Widget Column(std::string name, const Place& place, float spacing) {
  return Box(std::move(name), place).With<VerticalLayout>({.spacing = spacing});
}

}  // namespace driftshot::Kit
