#pragma once

#include "scenes/kit/Widget.hpp"

namespace driftshot {

class Button;
class Label;

namespace Kit {

enum class Surface {
  /// Sailcloth in a wooden frame, 40 wide at the sides and 60 at the foot.
  Window,
  Cream,
  Plum,
  /// Sunk into a cream or a plum panel, to hold a list or a group.
  CreamWell,
  PlumWell,
  /// A white row or speech bubble with an outline; takes a tint well.
  Card,
  /// A dark capsule behind a number.
  Track,
};

ENUM_NAMES(Surface, Window, Cream, Plum, CreamWell, PlumWell, Card, Track)

/// A background that stops the pointer.
Widget Panel(std::string name, const Place& place, Surface surface = Surface::Cream, Color tint = kWhite);

/// The yellow frame around what is chosen or where something goes. Clear inside, so only its edges are drawn.
Widget SelectionFrame(std::string name, const Place& place);

/// A title banner, best 124 high. Parts: "Title".
Widget Ribbon(std::string name, const Place& place, const Caption& title, Tone tone = Tone::Blue);

/// A canvas for 1920 x 1080 that covers the screen at any shape. Higher orders are drawn in front.
Widget ScreenCanvas(std::string name, int order = 0);
/// Covers as much of its parent as no notch does. Anchor a screen's widgets to it.
Widget SafeBox(std::string name = "SafeArea");

/// The root that the popup manager expects: it covers the screen, and starts out transparent.
Widget WindowRoot(std::string name);
/// A `Button` that dims the whole screen behind a window, however far the window slides.
Widget Backdrop(std::string name = "OverlayButton", float darkness = 0.55f);

/// A whole window but for its content and its `PopUp`:
///
///     const Kit::Window window("Missions", {.size = {1300, 860}, .title = Loc("MISSIONS_Title")});
///     window.body.Child(...);
///     return window.root.With<MissionsWindow>([&](MissionsWindow& it) { it.ExitButton = window.close; });
struct Window {
  struct Settings {
    /// With its ribbon and close button, up to 1780 x 980 fits every screen.
    Vec2 size{1000.f, 600.f};
    Caption title;
    Tone ribbon = Tone::Blue;
    bool closeButton = true;
  };

  Window(std::string name, const Settings& settings);

  Widget root;
  Widget frame;
  /// The cream that is clear of frame and ribbon: 120 narrower and 170 lower than the window.
  Widget body;
  Ref<Label> title;
  /// Named "OverlayButton" and "ExitButton".
  Ref<Button> overlay;
  Ref<Button> close;
};

}  // namespace Kit
}  // namespace driftshot
