/*
 * Builds the world map's window, the welcome window of a new world, a marker for a reward and the
 * wind of the voyage, and registers all four. The windows put their component on the root and fill
 * its fields while the children are made. RewardCell and Confetti are not registered: the welcome
 * window takes the first as its slot template and the second as a child.
 */
#include "data/design/TemplateList.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/timing/Tween.hpp"
#include "home/PlayButtonController.hpp"
#include "home/cells/ItemDataCell.hpp"
#include "home/worldmap/MessageWorldMap.hpp"
#include "home/worldmap/WorldMapRewardWindow.hpp"
#include "home/worldmap/WorldMapWidgets.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/home/HomeTemplates.hpp"

namespace driftshot {
namespace {

/// Makes its object hop for ever.
class IconJump final : public Component {
  void OnCreate() override {
    // The tween goes to 26 and back, 0.4 seconds each way, without end. The id is what other code
    // can use to get hold of it.
    TweenLocalY(Object(), 26.f, 0.4f).Delay(0.3f).Loops(kLoopForever, LoopType::Yoyo).Id(MessageWorldMap::kJumpTweenId);
  }
};

// The step is handed unchanged to OnArrowButtonPressed: -1 for the left arrow, 1 for the right.
Builder Arrow(std::string name, const Place& place, const char* icon, Ref<MessageWorldMap> map, int step) {
  // The inner handler copies map and step because it runs on a press, long after these parameters
  // are gone. The outer one only needs the button while it is being edited.
  return Kit::RoundButton(std::move(name), place.Size(150, 156), Tone::Gold, Kit::Icon(icon))
      .Edit<Button>([&](Button& button) { button.onClick.Add(map, [map, step] { map->OnArrowButtonPressed(step); }); });
}

/// What marks the world that the player is in.
Builder Glow() {
  // The hop drives the pin's own local height, so the place beside the button belongs to
  // PinHolder. Setting an offset on the pin itself would be overwritten by the tween.
  const Builder pin = Kit::Picture("Pin", Stretch(), Kit::Icon("Flag")).With<IconJump>();
  // The corner (28, 28) is the one given to PlayButtonHolder below, and 500 by 204 is the holder's
  // width and its button's height. The glow therefore frames the button and not the track or the
  // name; change these numbers together with those in the play button's code.
  return Kit::Box("GlowRect", BottomLeft(28, 28).Size(500, 204))
      .Children({
          Kit::Wash("Glow", Stretch(-190, -130), Palette::Gold, Sprite::Glow())
              .With<Kit::IdleMotion>({.pulse = 0.06f, .period = 1.6f}),
          Kit::Box("PinHolder", Right(136, -20).Size(120)).Child(pin),
      });
}

Builder WorldMapWindow() {
  const Builder root = Kit::WindowRoot("WorldMapWindow").With<MessageWorldMap>();
  MessageWorldMap& map = *root.Get<MessageWorldMap>();
  // Everything the player presses here sits under one CanvasGroup, so it can fade as a whole. The
  // play button has a second group of its own, and its one object fills both PlayButtonGroup and
  // ButtonUI.
  const Builder controls =
      Kit::SafeBox("LowerCanvas")
          .With<CanvasGroup>()
          .Into(map.LowerCanvas)
          .Children({
              Kit::RoundButton("BackButton", TopLeft(28, -20).Size(124, 130), Tone::Blue, Kit::Icon("Home"))
                  .Into(map.m_BackButton),
              Kit::Ribbon("Ribbon", TopLeft(176, -24).Size(620, 124), Loc("HOME_WorldMap"), Tone::Purple),
              Arrow("LeftButton", Left(36, 30), "ArrowLeft", map, -1).Into(map.LeftButton),
              Arrow("RightButton", Right(-36, 30), "ArrowRight", map, 1).Into(map.RightButton),
              Glow().Into(map.GlowRect),
              PlayButtonHolder(BottomLeft(28, 28)).With<CanvasGroup>().Into(map.PlayButtonGroup).Into(map.ButtonUI),
          });
  // The blocker is a sibling of the controls, so the alpha of LowerCanvas has no effect on it.
  return root.Children({controls, Kit::Box("RaycastBlocker").With<HitArea>().Into(map.RaycastBlocker)});
}

Builder RewardCell() {
  const Builder root = Kit::Box("WorldReward", Sized(240, 290)).With<CanvasGroup>().With<ItemDataCell>();
  ItemDataCell& cell = *root.Get<ItemDataCell>();
  // The root itself serves as both CanvasGroup and RectT of the cell.
  return root.Into(cell.CanvasGroup)
      .Into(cell.RectT)
      .Children({
          Kit::ItemCell("Tile", Top().Size(200, 206), Tone::Gold)
              .Link("Icon", cell.Icon)
              .Link("Amount", cell.DescriptionText),
          Kit::Text("Name", BottomBand(80), "", Kit::Body(32)).Into(cell.MainText),
      });
}

Builder Confetti() {
  return Kit::Box("Confetti", Top().Size(0.f))
      .With<ParticleSystem>({
          .sprites = {"SpriteBase/Particles/Confetti", "SpriteBase/Particles/ConfettiCurl"},
          .burst = 70,
          .shape = EmitterShape::Box(700.f, 0.f),
          .lifetime = {1.4f, 2.2f},
          .speed = {300.f, 1100.f},
          .spread = 170.f,
          .size = {26.f, 44.f},
          .angle = {0.f, 360.f},
          .spin = {-300.f, 300.f},
          .color = {Palette::Gold, Palette::Danger, Palette::Blue, Palette::Go},
          .gravity = 900.f,
          .drag = 1.6f,
          .colorOverLife = {kWhite, kWhite, kWhite, kWhite.WithAlpha(0.f)},
          .worldSpace = false,
      });
}

Builder WelcomeWindow() {
  // Without a close button, the claim button is the one button made for this window.
  const Kit::Window window(
      "WorldMapRewardWindow",
      {.size = {1240, 740}, .title = Loc("HOME_NewWorld"), .ribbon = Tone::Green, .closeButton = false});
  WorldMapRewardWindow& welcome = *window.root.With<WorldMapRewardWindow>().Get<WorldMapRewardWindow>();
  // The slots are not built here; the component gets the function that makes one. The row has 336
  // - 20 = 316 of height for cells of 290.
  welcome.RewardSlotTemplate = RewardCell;
  window.body.Children({
      Kit::Text("CountryText", TopBand(84), "", Kit::Body(56)).Into(welcome.CountryText),
      Kit::Panel("Well", TopBand(336).Shifted(0, -92), Kit::Surface::CreamWell)
          .Child(Kit::Row("RewardContainer", Stretch(0, 20, 0, 0), 10.f).Into(welcome.RewardContainer)),
      Kit::TextButton("ClaimButton", Bottom(0, -6).Size(400, 130), Tone::Green, Loc("GENERAL_Claim"))
          .Into(welcome.ClaimButton),
  });
  // The confetti hangs from the frame and not from the body, so it bursts from the top of the
  // whole window.
  window.frame.Child(Confetti());
  return window.root;
}

Builder RewardMarker() {
  const Kit::Widget tile = Kit::ItemCell("WorldMapReward", Sized(150, 154), Tone::Gold);
  WorldMapRewardUI& reward = *tile.With<CanvasGroup>().With<WorldMapRewardUI>().Get<WorldMapRewardUI>();
  // Icon and Amount are the names of parts that the item cell brings with it, so these links
  // depend on that widget's naming.
  return tile.Link("Icon", reward.ImageUI)
      .Link("Amount", reward.AmountText)
      .Holding({Kit::Picture("Ok", BottomRight().Size(72), Kit::Icon("Tick")).Into(reward.OkImage)})
      .Into(reward.CanvasGroup);
}

/// Streaks that blow against the raft. One of its units is 50 of the canvas's.
Builder Wind() {
  // In canvas units the emitter is 2800 by 850. A streak flies left for between 35 x 0.3 = 10.5
  // and 60 x 0.5 = 30 units, or 525 to 1500 on the canvas, and about 36 are alive at once (90 a
  // second for 0.4 seconds). Both ends of its life are transparent, so it does not pop in or out.
  // With playOnEnable off, the effect has to be started explicitly.
  return Kit::Box("WindEffect", Centre().Size(0.f))
      .With<ParticleSystem>({
          .sprites = {"SpriteBase/Particles/Streak"},
          .rate = 90.f,
          .loop = true,
          .shape = EmitterShape::Box(56.f, 17.f),
          .lifetime = {0.3f, 0.5f},
          .speed = {35.f, 60.f},
          .direction = 180.f,
          .spread = 0.f,
          .size = {2.f, 3.6f},
          .colorOverLife = {kWhite.WithAlpha(0.f), kWhite, kWhite, kWhite.WithAlpha(0.f)},
          .faceTravel = true,
          .stretch = 0.1f,
          .worldSpace = false,
          .playOnEnable = false,
      });
}

}  // namespace

void AddWorldMapTemplates(TemplateList& list) {
  list.WorldMapWindow = WorldMapWindow;
  list.WorldMapRewardWindow = WelcomeWindow;
  list.WorldMapRewardPrefab = RewardMarker;
  list.WindEffect = Wind;
}

}  // namespace driftshot
