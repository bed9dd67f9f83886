#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Builder.hpp"
#include "engine/ui/Place.hpp"
#include "scenes/kit/Style.hpp"

namespace driftshot::Kit {

/// A builder of something that has named parts, which each widget's comment lists. These calls come first in a chain:
///
///     Kit::PriceButton("Buy", Bottom(0, 40).Size(320, 120), Tone::Gold, coin, "250").Link("Text", price).Into(buy)
class Widget : public Builder {
 public:
  Widget(const Builder& builder) : Builder(builder) {}

  /// The part of that name, at any depth. Throws when there is none.
  Widget Part(std::string_view name) const;

  /// Notes a part, or one of its components.
  template <class T>
  Widget Link(std::string_view part, Ref<T>& link) const {
    Part(part).Into(link);
    return *this;
  }

  /// For the menus, which find their widgets by name.
  Widget Rename(std::string_view part, std::string name) const;

  /// Adds to what the widget holds: the face of a button, which sinks with it; the content of a list; else itself.
  Widget Holding(std::initializer_list<Builder> children) const;
};

/// An empty rectangle.
Widget Box(std::string name, const Place& place = Stretch());

/// An `Image` that lets the pointer through. One with borders is sliced; any other keeps its proportions.
/// Without a sprite it shows nothing until it is given one.
Widget Picture(std::string name, const Place& place, Sprite sprite = {}, Color tint = kWhite);

/// An `Image` that is stretched over its whole rectangle; without a sprite, a flat colour.
Widget Wash(std::string name, const Place& place, Color tint, Sprite sprite = {});

/// A `Label`.
Widget Text(std::string name, const Place& place, const Caption& caption, const TextStyle& style = Display());

/// These centre their children, which keep their own sizes, in a line.
Widget Row(std::string name, const Place& place, float spacing);
Widget Column(std::string name, const Place& place, float spacing);

}  // namespace driftshot::Kit
