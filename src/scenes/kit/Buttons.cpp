/*
 * Makes the kit's buttons, one on top of the other: PictureButton adds a Button to a pressable
 * picture, BlankButton gives it a coloured sprite, and the rest put text, icons or both on the
 * face. Sizes of lettering and icons mostly follow the button's height. The parts are called
 * "Icon" and "Text", and screens rely on these names to rename or link them.
 */
#include "scenes/kit/Buttons.hpp"

#include "engine/ui/Ui.hpp"
#include "scenes/kit/WidgetParts.hpp"

namespace driftshot::Kit {
namespace {

constexpr float kUsualHeight = 120.f;
/// How far the lip and the shadow lift the middle of a button's face above the middle of its rectangle.
constexpr float kFaceLift = 8.f;

// 40% of the height, at most 76: a button 110 high gets 44, and from 190 up the size no longer
// grows. kUsualHeight is the fallback for places without a height of their own.
Style LetteringFor(const Place& place) { return Display(std::min(HeightOf(place, kUsualHeight) * 0.4f, 76.f)); }
float IconSideFor(const Place& place) { return HeightOf(place, kUsualHeight) * 0.6f; }
// The bottom inset is 8 + 2 * 8 = 24 against 8 at the top. The 16 units of difference move the
// middle up by half of that, which is kFaceLift.
Place OnFace(float left, float right) { return Stretch(left, 8.f, right, 8.f + 2.f * kFaceLift); }

}  // namespace

Widget PictureButton(std::string name, const Place& place, Sprite sprite) {
  return Pressable(std::move(name), place, sprite).With<Button>();
}

Widget BlankButton(std::string name, const Place& place, Tone tone) {
  return PictureButton(std::move(name), place, ButtonSprite(tone));
}

Widget TextButton(std::string name, const Place& place, Tone tone, const Caption& caption) {
  return BlankButton(std::move(name), place, tone)
      .Holding({Text("Text", OnFace(26, 26), caption, LetteringFor(place))});
}

Widget IconTextButton(std::string name, const Place& place, Tone tone, Sprite icon, const Caption& caption) {
  // At the usual height the icon is 72 wide and ends at 32 + 72 = 104; the text starts at 72 + 40
  // = 112, which leaves a gap of 8.
  const float side = IconSideFor(place);
  return BlankButton(std::move(name), place, tone)
      .Holding({Picture("Icon", Left(32, kFaceLift - 2).Size(side), icon),
                Text("Text", OnFace(side + 40, 28), caption, LetteringFor(place))});
}

Widget PriceButton(std::string name, const Place& place, Tone tone, Sprite currency, const Caption& amount) {
  const float side = IconSideFor(place);
  // Preferred widths make the text as wide as its amount, so the icon stays next to it for short
  // and long prices alike. The icon states its own width and minimum, so that neither its sprite's
  // size nor a long amount changes it.
  const Builder price = Box("Price", OnFace(22, 22))
                            .With<HorizontalLayout>({.spacing = 10.f, .widths = LinearLayout::Sizing::Preferred})
                            .Child(Picture("Icon", Sized(side, side), currency)
                                       .With<LayoutElement>({.preferredWidth = side, .minSize = Vec2(side)}))
                            .Child(Text("Text", Sized(side, side), amount, LetteringFor(place)));
  return BlankButton(std::move(name), place, tone).Holding({price});
}

Widget IconButton(std::string name, const Place& place, Tone tone, Sprite icon, const Caption& caption) {
  const Widget button = BlankButton(std::move(name), place, tone);
  // Without a caption the icon takes over some of the room at the bottom: on a button 140 high it
  // gets 140 - 13 - 28 = 99 units instead of 90.
  if (caption.text.empty()) return button.Holding({Picture("Icon", Stretch(16, 13, 16, 28), icon)});
  return button.Holding({Picture("Icon", Stretch(16, 10, 16, 40), icon),
                         Text("Text", BottomBand(44, 4).Shifted(0, 8), caption, Display(30))});
}

Widget RoundButton(std::string name, const Place& place, Tone tone, Sprite icon) {
  // Given in fractions, so the icon grows with the button. Its middle is at 57% of the height, to
  // match the raised face.
  return PictureButton(std::move(name), place, RoundSprite(tone))
      .Holding({Picture("Icon", Span({0.19f, 0.27f}, {0.81f, 0.87f}), icon)});
}

Widget CloseButton(std::string name, const Place& place) {
  return RoundButton(std::move(name), place, Tone::Red, "Kit/Shape/Cross");
}

}  // namespace driftshot::Kit
