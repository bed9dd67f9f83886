#pragma once

#include "scenes/kit/Panels.hpp"

namespace driftshot {

/// The profile's windows open over one another. Being of one size, each hides those behind it, like a page.
inline constexpr Vec2 kProfileWindowSize{1700.f, 980.f};

/// Gives a window its behaviour, which is a kind of `ProfileWindow`.
template <class Behaviour>
Behaviour& AddProfileWindow(const Kit::Window& window) {
  Behaviour& added = *window.root.Object()->Add<Behaviour>();
  added.MainInfoUI = window.root.Object();
  added.Container = window.frame.Object();
  added.OverlayButton = window.overlay;
  added.Exit_Button = window.close;
  return added;
}

/// A `PlayerPersonalInfo`: a portrait with its level, and beside it the name and the flag. Best 600 x 150.
Kit::Widget CaptainCard(std::string name, const Place& place);

/// The profile's window for a name, an avatar and a flag, and its avatar picker.
Builder ProfileEditWindow();
Builder AvatarPicker();

/// A `PlayerCountryScrollerController` with its list, and a row of that list.
Builder CountryList(const Place& place);
Builder CountryRow();

/// A well with a `ScrollSnap`, whose content is a row that takes the pages. Parts: "Panel", "Snap", "Pages".
Kit::Widget Carousel(std::string name, const Place& place);

}  // namespace driftshot
