/*
 * Builds the banner for an epic win and the player and captain widgets that other screens reuse,
 * and registers two templates. The widgets follow one pattern: the component is put on the root
 * first, and its fields are then linked to the parts as these are made. `PlayerCardFace` differs
 * in that it fills a component its caller already owns. Links go by part name, so a part is linked
 * under its first name before it is renamed.
 */
#include "scenes/templates/results/ResultTemplates.hpp"

#include "battle/screen/widgets/EpicWin.hpp"
#include "battle/screen/widgets/MatchEndUserInfo.hpp"
#include "battle/screen/widgets/ProgressLevelUI.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "effects/relays/TimerDestroy.hpp"
#include "engine/animation/Animator.hpp"
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/Templates.hpp"

namespace driftshot {
namespace {

/// Springs open, holds, and is gone before the camera closes in on the crew.
Builder WinBanner() {
  constexpr float kSeconds = 2.1f;
  // The values are added to the resting scale: -1 is nothing, 0.18 an overshoot to 118 percent,
  // and 0 full size. The banner is back to nothing at 2.05, just before `TimerDestroy` removes it
  // at 2.1.
  const Curve size =
      Curve::Smooth({{0.f, -1.f}, {0.2f, 0.18f}, {0.36f, 0.f}, {1.75f, 0.f}, {1.86f, 0.12f}, {2.05f, -1.f}});
  // The tracks find their target by name, so "Banner" must match the box below. "Stars" stands
  // beside that box and is not scaled.
  const AnimationClip show{.length = kSeconds,
                           .tracks = {{"Banner", Channel::ScaleX, size}, {"Banner", Channel::ScaleY, size}}};
  // The tilt follows the position: -170 gives 17 degrees, 170 gives -17, and the middle star stays
  // upright. The delays light them left, middle, right.
  const auto star = [](float x, float y, float side, float delay) {
    return Kit::Picture("Star", Centre(x, y).Size(side), Kit::Icon("Star"))
        .Angle(-x / 10.f)
        .With<Kit::Entrance>({.delay = delay});
  };

  Ref<Label> title;
  const Builder banner = Kit::Box("Banner").Children({
      Kit::Halo("Halo", Centre().Size(900)),
      star(-170, 120, 150, 0.25f),
      star(170, 120, 150, 0.55f),
      star(0, 150, 190, 0.4f),
      Kit::Ribbon("Ribbon", Centre(0, -20).Size(1160, 200), "", Tone::Red).Link("Title", title),
  });
  return Kit::Box("EpicWinUI", Centre(0, 170).Size(0.f))
      .Children({Kit::StarBurst("Stars", Centre()), banner})
      .With<Animator>({Animator::Playing(show)})
      .With<TimerDestroy>({.destroyTime = kSeconds})
      .With<EpicWin>([&](EpicWin& win) { win.TextTitle = title; });
}

}  // namespace

Builder LevelProgress(const Place& place) {
  const Builder root = Kit::Box("LevelProgress", place).With<CanvasGroup>().With<ProgressLevelUI>();
  ProgressLevelUI& progress = *root.Get<ProgressLevelUI>();
  progress.group = root.Get<CanvasGroup>();
  // The bar takes its size from `sizeDelta`, which is the real size only if the place is not
  // stretched, as with the 360 by 50 that `PlayerCardFace` passes.
  return root.Child(Kit::Bar("Bar", Centre().Size(place.sizeDelta), Tone::Purple, 0.f)
                        .Link("Fill", progress.fillImage)
                        .Link("Text", progress.progressText)
                        .Rename("Text", "ProgressText"));
}

// Laid out for `kPlayerCardSize`: the plate runs from 90 to 90 + 440 = 530, the card's full width,
// and the avatar fills its height of 160. The name stops 104 short of the plate's right end, as
// the flag takes up 26 + 70 = 96 there.
Builder PlayerCardFace(PlayerPersonalInfo& card) {
  const Kit::Style name = Kit::Display(44).Left().Typed();
  return Kit::Box("CardFace")
      .Children({
          Kit::Capsule("Plate", Left(90, 20).Size(440, 90), "Kit/Panel/Track", 90)
              .Child(Kit::Text("Username", Stretch(84, 4, 104, 4), "", name).Into(card.Username))
              .Child(Kit::Picture("Flag", Right(-26, 0).Size(70, 54)).Into(card.Flag)),
          LevelProgress(BottomLeft(160, 0).Size(360, 50)),
          Kit::Portrait("Avatar", Left().Size(160)).Link("Icon", card.UserIcon),
          Kit::Picture("LevelIcon", BottomLeft(102, -20).Size(86)).Into(card.LevelIcon),
      });
}

Builder CaptainStrip() {
  // In a parent 1080 high the top edge is 540 above the middle, while the strip's foot is at 700 -
  // 60 = 640, so it starts out of view and has to be moved in.
  const Builder root =
      Kit::Capsule("MatchEndUserInfo", Centre(0, 700).Size(620, 120), "Kit/Panel/Track", 120).With<MatchEndUserInfo>();
  MatchEndUserInfo& strip = *root.Get<MatchEndUserInfo>();
  const Kit::Style name = Kit::Display(44).Left().Typed();
  return root.Children({
      Kit::Picture("Level", Left(-10, 0).Size(130)).Into(strip.UserLevelIcon),
      Kit::Text("Name", Stretch(136, 8, 120, 50), "", name).Into(strip.UserDisplayName),
      Kit::Text("Clan", Stretch(136, 66, 120, 10), "", Kit::Display(30).Left().Tinted(Palette::Gold))
          .Into(strip.UserClanName),
      Kit::Box("ClanIconContainer", Right(-24, 0).Size(84))
          .Hidden()
          .Into(strip.ClanIconContainer)
          .Child(Kit::Picture("ClanIcon", Stretch()).Into(strip.ClanIcon)),
  });
}

// Stores the functions themselves, so nothing is built until a template is called for.
void AddResultTemplates(TemplateList& list) {
  list.MessageBattleLobbyVersus = VersusLobby;
  list.EpicWinUI = WinBanner;
}

}  // namespace driftshot
