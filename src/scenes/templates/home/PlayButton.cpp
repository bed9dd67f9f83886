/*
 * Builds the play button with a track of check points and the world's name stacked above it.
 * PlayButtonHolder puts the controller on the root first, then lends it, or its ButtonUI part, to
 * the helpers, which store their widgets in its fields. The track's position is derived from the
 * button's height, so the two move together.
 */
#include "effects/widgets/ItemCells.hpp"
#include "home/MainMenuNames.hpp"
#include "home/PlayButtonController.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/LivingWidgets.hpp"
#include "scenes/kit/WidgetParts.hpp"
#include "scenes/templates/home/HomeTemplates.hpp"

namespace driftshot {
namespace {

// The height is a sum to keep: button 204, gap 10 and track 64 make 278, which leaves 72 for the
// name's band of 70.
constexpr Vec2 kHolderSize{500.f, 350.f};
constexpr float kButtonHeight = 204.f;
/// As many as the most demanding world asks for.
constexpr int kCheckPoints = 10;

Builder CheckPoint() {
  // The star is there from the start but fully transparent, and at 56 it overhangs its disc of 32
  // by about 12 on each side.
  const Builder mark = Kit::Picture("Mark", Centre(0, 3).Size(56), Kit::Icon("Star")).With<CanvasGroup>({.alpha = 0.f});
  return Kit::Picture("CheckPoint", Sized(32, 32), Sprite::Disc(), Color::Hex(0x6f5fa8)).Child(mark);
}

/// The wins of a world, on the way to its prize.
Builder Route(PlayButtonController& play) {
  const Builder route =
      Kit::Capsule("CheckPointContainer", BottomBand(64, 8).Shifted(0, kButtonHeight + 10), "Kit/Panel/Track", 64);
  // The right inset of 70 keeps the points clear of most of the prize. Of 500, the track has 484
  // and the points 398, or about 40 for each disc of 32.
  const Builder points =
      Kit::Box("Points", Stretch(16, 0, 70, 0)).With<HorizontalLayout>({.widths = LinearLayout::Sizing::Fill});
  // The list grows in the same order as the row, so an index in CheckPointList matches a place on
  // the track.
  for (int i = 0; i < kCheckPoints; ++i) points.Child(CheckPoint().Into(play.CheckPointList.emplace_back()));
  const Builder prize = Kit::Picture("Prize", CentredOn({1.f, 0.5f}, -30, 8).Size(100), "SpriteBase/LootBox/LootBox");
  return route.Children({points, prize.With<Kit::IdleMotion>({.rock = 5.f, .period = 2.4f})})
      .Into(play.CheckPointContainer);
}

Builder BigButton(PlayButtonController::ButtonUI& parts) {
  // The pivot is in the middle so that the pulse swells the button evenly instead of pushing it up
  // from its foot.
  const Kit::Widget button =
      Kit::BlankButton("PlayButton", BottomBand(kButtonHeight).Pivot(0.5f, 0.5f), Tone::Green)
          .Holding({
              Kit::Picture("Icon", Left(34, 8).Size(108), Kit::Icon("Play")).Into(parts.Icon),
              Kit::Text("Text", Stretch(160, 10, 40, 30), Loc("HOME_Play"), Kit::Display(104)).Into(parts.Text),
          });
  button.Part("Face").Get<Image>()->SetBorderScale(1.35f);
  // The same object fills both Button and ColorBackground.
  return Kit::Recolourable(button, GameTools::BaseColorType::GREEN)
      .With<Kit::IdleMotion>({.pulse = 0.018f, .period = 1.6f})
      .Into(parts.Button)
      .Into(parts.ColorBackground);
}

}  // namespace

Builder PlayButtonHolder(const Place& place) {
  const Builder holder =
      Kit::Box(MainMenuNames::kPlayButtonHolder, place.Size(kHolderSize)).With<PlayButtonController>();
  PlayButtonController& play = *holder.Get<PlayButtonController>();
  return holder.Children({
      Kit::Text("WorldNameText", TopBand(70, 30), "", Kit::Display(54)).Into(play.WorldNameText),
      Route(play),
      BigButton(play.PlayButton),
  });
}

}  // namespace driftshot
