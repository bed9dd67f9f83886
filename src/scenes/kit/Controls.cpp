/*
 * Builds the controls that hold a value or scroll: switches, tabs, sliders, a text field and
 * clipped lists. The inner parts are made first, because the component on the root is set up with
 * references to them. They are then hung under that root. Both sliders go through `SliderWith` and
 * both scrolling widgets through `Scroller`, so a change there reaches each of the two.
 */
#include "scenes/kit/Controls.hpp"

#include "engine/ui/Ui.hpp"
#include "scenes/kit/WidgetParts.hpp"

namespace driftshot::Kit {
namespace {

constexpr Vec2 kKnobSize{84.f, 88.f};

// Spans its parent's width at mid height. The width given to `Size` is added to that span: 0 keeps
// all of it, and the -20 in `Switch` makes the fill 20 narrower than the track.
Place Groove(float height) { return Span({0.f, 0.5f}, {1.f, 0.5f}).Size(0.f, height); }

Widget Scroller(std::string name, const Place& place, Axis axis, const Builder& content) {
  // Fitted along the scrolling axis alone, since the other extent comes from the content's own
  // anchors.
  content.With<SizeFitter>({.width = axis == kHorizontal, .height = axis == kVertical});
  return Box(std::move(name), place)
      .Child(Box("Viewport").With<Mask>().Child(content))
      .With<ScrollView>({.axis = axis, .content = content.Get<RectTransform>()});
}

// The handle has no size and the knob is centred on it. Travel is inset by 30 at each end, so with
// the handle at an end of it the knob, 84 wide, reaches 42 - 30 = 12 beyond the slider.
Widget SliderWith(std::string name, const Place& place, Tone tone, Slider::Settings settings) {
  const Builder fill = Box("Fill", Stretch(9)).With<Image>({.sprite = FillSprite(tone), .fill = Fill::BarFromLeft});
  const Builder knob = Picture("Knob", Centre(0, -3).Size(kKnobSize), RoundSprite(Tone::Cream));
  const Builder handle = Box("Handle", Centre().Size(0.f)).Child(knob);
  settings.fill = fill.Get<RectTransform>();
  settings.handle = handle.Get<RectTransform>();
  return Box(std::move(name), place)
      .Child(Picture("Track", Groove(54), "Kit/Panel/Track").Child(fill))
      .Child(Box("Travel", Stretch(30, 0)).Child(handle))
      .With<Slider>(settings);
}

}  // namespace

Widget Switch(std::string name, const Place& place, bool isOn) {
  // The green fill and the right-hand knob share one parent, so the toggle has a single object for
  // its on state. The track belongs to neither state.
  const Builder on = Box("On").Children({Capsule("Fill", Groove(48).Size(-20, 48), FillSprite(Tone::Green), 48),
                                         Picture("Knob", Right(6, -2).Size(kKnobSize), RoundSprite(Tone::Cream))});
  const Builder off = Picture("Off", Left(-6, -2).Size(kKnobSize), RoundSprite(Tone::Grey));
  return Pressable(std::move(name), place, {})
      .Holding({Capsule("Track", Groove(68), "Kit/Panel/Track", 68), on, off})
      .With<Toggle>({.isOn = isOn, .whenOn = on.Object(), .whenOff = off.Object()});
}

Widget Tab(std::string name, const Place& place, const Caption& caption, Sprite icon, Tone on, Tone off) {
  // The sizes follow the height. At 104 the icon is 64.48 wide and ends at 96.48, the text starts
  // 8 further on at 104.48, and its size is 37.44.
  const float height = HeightOf(place, 104.f);
  const float iconSide = icon ? height * 0.62f : 0.f;
  // Lies over the off face instead of replacing it. It is held before the icon and the text, so
  // that they are drawn on top of it in both states.
  const Builder lit = Picture("On", Stretch(), ButtonSprite(on));
  const Widget tab = Pressable(std::move(name), place, ButtonSprite(off)).Holding({lit});

  const bool hasText = !caption.text.empty();
  if (icon) tab.Holding({Picture("Icon", (hasText ? Left(32, 7) : Centre(0, 8)).Size(iconSide), icon)});
  if (hasText)
    tab.Holding({Text("Text", Stretch((icon ? iconSide + 40 : 24), 8, 24, 24), caption, Display(height * 0.36f))});
  return tab.With<Toggle>({.whenOn = lit.Object(), .grouped = true});
}

Widget TabRow(std::string name, const Place& place, float spacing) {
  return Row(std::move(name), place, spacing).With<ToggleGroup>();
}

Widget SliderBar(std::string name, const Place& place, Tone tone, float value) {
  return SliderWith(std::move(name), place, tone, {.value = value});
}

Widget SliderSwitch(std::string name, const Place& place) {
  const Widget root = SliderWith(std::move(name), place, Tone::Green, {.wholeNumbers = true});
  const Ref<Slider> slider = root.Get<Slider>();
  // Added last, so that it lies over the track and the knob and takes the tap. It reaches 12 past
  // either end.
  return root.Child(Box("Flip", Stretch(-12, 0)).With<Button>([&](Button& button) {
    // Whole numbers leave only 0 and 1, which this swaps: 1 - 0 = 1 and 1 - 1 = 0.
    button.onClick.Add(slider, [slider] { slider->SetValue(1.f - slider->Value()); });
  }));
}

Widget InputField(std::string name, const Place& place, const Caption& placeholder, int characterLimit) {
  Style style = Body(44).Left();
  style.wrap = false;
  // Shared by both labels, so what is typed starts exactly where the placeholder stood.
  const Place inside = Stretch(28, 12, 28, 6);
  const Builder hint = Text("Placeholder", inside, placeholder, style.Tinted(Palette::Steel));
  const Builder text = Text("Text", inside, "", style);
  return Picture(std::move(name), place, "Kit/Panel/Field")
      .Children({hint, text})
      .With<TextField>({.label = text.Get<Label>(), .placeholder = hint.Object(), .characterLimit = characterLimit});
}

Widget ScrollList(std::string name, const Place& place, Axis axis, float spacing) {
  // The band starts without extent along the scrolling axis and gets it from the fitter that
  // `Scroller` adds. Any axis but `kVertical` gives a row.
  const Builder content =
      axis == kVertical
          ? Box("Content", TopBand(0))
                .With<VerticalLayout>({.spacing = spacing, .padding = spacing, .widths = LinearLayout::Sizing::Fill})
          : Box("Content", LeftBand(0)).With<HorizontalLayout>({.spacing = spacing, .padding = spacing});
  return Scroller(std::move(name), place, axis, content);
}

Widget ScrollGrid(std::string name, const Place& place, Vec2 cellSize, float spacing) {
  return Scroller(std::move(name), place, kVertical,
                  Box("Content", TopBand(0))
                      .With<GridLayout>({.cellSize = cellSize, .spacing = Vec2(spacing), .padding = spacing}));
}

}  // namespace driftshot::Kit
