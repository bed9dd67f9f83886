/*
 * Builds the surfaces and frames that the other widgets stand on, up to a whole window. `Window`
 * puts the pieces together: a transparent root holds the backdrop and the frame, and the frame
 * holds the body, the ribbon and the close button. Its constructor also fills the references
 * through which a screen reaches the title and the two buttons.
 */
#include "scenes/kit/Panels.hpp"

#include "core/Layers.hpp"
#include "core/menus/StillBelow.hpp"
#include "engine/host/Screen.hpp"
#include "engine/ui/Ui.hpp"
#include "scenes/kit/Buttons.hpp"
#include "scenes/kit/WidgetParts.hpp"

namespace driftshot::Kit {
namespace {

// The height at which a ribbon's measures hold as written. At 62 the scale is 0.5, so the side
// insets become 42 and the text 28.
constexpr float kRibbonHeight = 124.f;

/// Keeps its rectangle over the part of the screen that is safe.
class SafeAnchors final : public UiComponent {
  // Sets the anchors at once, without waiting for the first update.
  void OnEnable() override { Update(); }

  void Update() override {
    const Vec2 screen(Screen::Size());
    // Anchors are shares of the parent, so pixels are divided by the screen's size: a safe area
    // from 120 to 2280 on a width of 2400 gives 0.05 to 0.95. This holds while the parent covers
    // the whole screen.
    const Rect safe{Screen::SafeArea().min / screen, Screen::SafeArea().max / screen};
    if (safe != Rect{Rectangle().AnchorMin(), Rectangle().AnchorMax()}) Rectangle().SetAnchors(safe.min, safe.max);
  }
};

}  // namespace

Widget Panel(std::string name, const Place& place, Surface surface, Color tint) {
  // The picture is found by the name of the enum value, as in "Kit/Panel/CreamWell", so renaming
  // one means renaming the other.
  return Box(std::move(name), place)
      .With<Image>({.sprite = fmt::format("Kit/Panel/{}", EnumName(surface)), .color = tint});
}

Widget SelectionFrame(std::string name, const Place& place) {
  return Box(std::move(name), place)
      .With<Image>({.sprite = "Kit/Panel/Selection", .hollow = true, .stopsPointer = false});
}

Widget Ribbon(std::string name, const Place& place, const Caption& title, Tone tone) {
  const float scale = HeightOf(place, kRibbonHeight) / kRibbonHeight;
  return Box(std::move(name), place)
      .With<Image>({.sprite = RibbonSprite(tone), .borderScale = scale})
      .Child(Text("Title", Stretch(84 * scale, 6 * scale, 84 * scale, 36 * scale), title, Display(56 * scale)));
}

Widget ScreenCanvas(std::string name, int order) {
  // Qualified to reach the function of the outer namespace, as this one has the same name and
  // would be found first.
  return driftshot::ScreenCanvas(std::move(name), SortingLayers::Ui, order);
}

Widget SafeBox(std::string name) { return Box(std::move(name)).With<SafeAnchors>(); }

Widget WindowRoot(std::string name) { return Box(std::move(name)).With<CanvasGroup>({.alpha = 0.f}); }

Widget Backdrop(std::string name, float darkness) {
  constexpr float kOverhang = 120.f;
  const Widget dim = Wash(std::move(name), Stretch(-kOverhang), Palette::Outline.WithAlpha(darkness)).With<Button>();
  // A lighter backdrop goes without the component.
  if (darkness >= StillBehindDim::kDarkEnough) dim.With<StillBehindDim>();
  return dim;
}

Window::Window(std::string name, const Settings& settings)
    : root(WindowRoot(std::move(name))),
      frame(Panel("Frame", Centre(0, -24).Size(settings.size), Surface::Window)),
      body(Box("Body", Stretch(60, 90, 60, 80))) {
  // Leaves 110 free at each side, up to 820: a window 1000 wide gets 780, and one 1300 wide gets
  // 820 instead of 1080.
  const float ribbonWidth = std::min(settings.size.x - 220.f, 820.f);
  const Place ribbon = CentredOn({0.5f, 1.f}, 0, -8).Size(ribbonWidth, kRibbonHeight);
  frame.Child(body).Child(Ribbon("Ribbon", ribbon, settings.title, settings.ribbon).Link("Title", title));
  // Without the button `close` stays empty, so check it before use.
  if (settings.closeButton) frame.Child(CloseButton("ExitButton").Into(close));
  // The backdrop goes in first, so that it is drawn behind the frame.
  root.Child(Backdrop().Into(overlay)).Child(frame);
}

}  // namespace driftshot::Kit
