/*
 * Builds the widgets that show something: bars, item tiles, badges, amounts, portraits and turning
 * decoration. Most take their height from the place and derive insets, icon and text sizes from
 * it, so they keep their proportions at other heights. Labels for values that change start empty
 * and are found by their part names, which callers therefore depend on.
 */
#include "scenes/kit/Displays.hpp"

#include "engine/ui/Ui.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Panels.hpp"
#include "scenes/kit/WidgetParts.hpp"

namespace driftshot::Kit {

Widget Bar(std::string name, const Place& place, Tone tone, float amount) {
  const float height = HeightOf(place, 56.f);
  const float rim = height * 0.16f;
  // The groove's rim shows all round the fill. At 56 high the rim is 8.96, which leaves a fill
  // 38.08 high, and that is the height its capsule must be told.
  const Builder fill = Capsule("Fill", Stretch(rim), FillSprite(tone), height - 2.f * rim, Fill::BarFromLeft);
  fill.Get<Image>()->SetFillAmount(amount);
  // The text never goes below 28: a bar 30 high would give 17.4. Its box stands 6 out above and
  // below to make room for that.
  return Capsule(std::move(name), place, "Kit/Panel/Track", height)
      .Children({fill, Text("Text", Stretch(height / 2.f, -6.f), "", Display(std::max(height * 0.58f, 28.f)))});
}

Widget ItemCell(std::string name, const Place& place, Tone tone, Sprite icon) {
  // The order is the drawing order: the frame covers the icon, and the amount stays readable over
  // the frame.
  return Pressable(std::move(name), place, CellSprite(tone))
      .Holding({Picture("Icon", Stretch(20, 18, 20, 32), icon),
                SelectionFrame("Selection", Stretch(-8, -8, -8, -4)).Hidden(),
                Text("Amount", BottomBand(48, 16).Shifted(0, 14), "", Display(36).Right())});
}

Widget ItemButton(std::string name, const Place& place, Tone tone, Sprite icon) {
  return ItemCell(std::move(name), place, tone, icon).With<Button>();
}

Widget Badge(std::string name, const Caption& caption, const Place& place) {
  const float height = HeightOf(place, 52.f);
  return Capsule(std::move(name), place, "Kit/Panel/Badge", height)
      .Child(Text("Text", Stretch(7, 0, 7, 4), caption, Display(height * 0.58f)));
}

// At 68 high the icon is 92.48 wide and centred 23.8 from the left end, so it runs from -22.44 to
// 70.04. The text starts just past it, at 71.4.
Widget CurrencyPill(std::string name, const Place& place, Sprite icon, const Caption& amount) {
  const float height = HeightOf(place, 68.f);
  return Capsule(std::move(name), place, "Kit/Panel/Track", height)
      .Child(Text("Text", Stretch(height * 1.05f, 0, height * 0.35f, 0), amount, Display(height * 0.58f)))
      .Child(Picture("Icon", CentredOn({0.f, 0.5f}, height * 0.35f).Size(height * 1.36f), icon));
}

Widget Portrait(std::string name, const Place& place, Sprite face) {
  return Picture(std::move(name), place, "Kit/Shape/Porthole")
      .Child(Picture("Icon", Span({0.08f, 0.1f}, {0.92f, 0.94f}), face));
}

Widget Spinner(std::string name, const Place& place) {
  // The pivot is forced to the middle, or the picture would swing round a corner or an edge.
  // Negative is clockwise, and 200 degrees a second make a turn in 1.8 seconds.
  return Picture(std::move(name), place.Pivot(0.5f, 0.5f), "Kit/Shape/Spinner").With<IdleMotion>({.spin = -200.f});
}

Widget Rays(std::string name, const Place& place, Color tint) {
  return Picture(std::move(name), place.Pivot(0.5f, 0.5f), "SpriteBase/Chest/Rays", tint)
      .With<IdleMotion>({.spin = -18.f});
}

}  // namespace driftshot::Kit
