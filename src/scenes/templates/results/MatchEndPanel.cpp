/*
 * Builds the hidden panel that closes a match: a verdict, three tiles of winnings, the buttons
 * that lead on, and the player's card and purse in the top corners. Small builders make one part
 * each, and `MatchEndPanel` stacks them from back to front. Many parts are given names from
 * `MatchEndNames` and no link, so those names are the handle this code leaves for finding them.
 * Amounts and times start as empty text, to be filled in later. The entrance delays run on from
 * verdict to tiles to buttons, so changing one shifts its place in that sequence.
 */
#include "battle/screen/MatchEndNames.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/tools/GameTools.hpp"
#include "effects/currency/CurrenciesUI.hpp"
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/LivingWidgets.hpp"
#include "scenes/templates/results/ResultTemplates.hpp"

namespace driftshot {
namespace {

// `LootBoxTile` also sizes its outer box with this, and the "Winnings" row takes its height from
// it.
constexpr Vec2 kTileSize{330.f, 350.f};
constexpr float kButtonHeight = 132.f;
/// The card and the purse wait this far above their places.
constexpr float kParked = 260.f;

// The outer box keeps the place in the corner and the card waits above it, so bringing the card in
// means moving it to zero inside its parent. The foot of the place lies 20 + 160 = 180 below the
// top edge, so an offset of 260 lifts the card clear by 80.
Builder PlayerCard() {
  // The component has to be on the card before `PlayerCardFace` runs, since the face writes its
  // links straight into it.
  const Builder card =
      Kit::Box(MatchEndNames::kPlayerPersonalInfo, Centre(0, kParked).Size(kPlayerCardSize)).With<PlayerPersonalInfo>();
  return Kit::Box("CardPlace", TopLeft(28, -20).Size(kPlayerCardSize))
      .Child(card.Child(PlayerCardFace(*card.Get<PlayerPersonalInfo>())));
}

Builder Purse() {
  constexpr Vec2 kSize{590.f, 96.f};
  // The two `Link` calls fill this while the pills are built, and `CurrenciesUI` gets it only
  // afterwards. Handing it over earlier would pass on settings without their texts.
  CurrenciesUISettings parts;
  const Builder block = Kit::Box(MatchEndNames::kCurrenciesUI, Centre(0, kParked).Size(kSize))
                            .Children({
                                Kit::CurrencyPill("Coins", Centre(-140, 0).Size(280, 72), "SpriteBase/Currencies/SC")
                                    .Link("Text", parts.ScText)
                                    .Rename("Icon", MatchEndNames::kCoinIconSC),
                                Kit::CurrencyPill("Diamonds", Centre(170, 0).Size(240, 72), "SpriteBase/Currencies/HC")
                                    .Link("Text", parts.HcText),
                            });
  return Kit::Box("PursePlace", TopRight(-32, -30).Size(kSize)).Child(block.With<CurrenciesUI>(parts));
}

/// An emblem that stands behind a ribbon.
Builder Verdict(std::string name, const Builder& light, const Sprite& emblem, const Caption& title, Tone tone) {
  // The box has no size and serves as a point, from which the light, the emblem and the ribbon are
  // measured. Their order puts the ribbon in front. The entrance sits on "EmblemPlace" and the
  // idle motion on the picture inside, so the two do not drive the same object. The pivot at the
  // foot makes the emblem rock on its base.
  return Kit::Box(std::move(name), Centre(0, 170).Size(0.f))
      .Children({
          light,
          Kit::Box("EmblemPlace", Bottom(0, 40).Size(emblem.Size() * 0.92f))
              .With<Kit::Entrance>({.delay = 0.12f})
              .Child(Kit::Picture("Emblem", Stretch().Pivot(0.5f, 0.f), emblem)
                         .With<Kit::IdleMotion>({.rock = 1.5f, .pulse = 0.015f})),
          Kit::Ribbon("Ribbon", Centre().Size(860, 164), title, tone).With<Kit::Entrance>({}),
      });
}

Builder Tile(std::string name, Tone tone, const Caption& title) {
  return Kit::Picture(std::move(name), Centre().Size(kTileSize), Kit::CellSprite(tone))
      .Child(Kit::Picture("Glow", Centre(0, 10).Size(300), "Kit/Shape/Glow", kWhite.WithAlpha(0.55f)))
      .Child(Kit::Text("Title", TopBand(56, 24).Shifted(0, -14), title, Kit::Display(38)));
}

// Starts empty; the name is what the filling code has to go by.
Builder Amount(std::string name) {
  return Kit::Text(std::move(name), BottomBand(96, 24).Shifted(0, 26), "", Kit::Display(80));
}

Builder CoinsTile() {
  return Tile("CoinsTile", Tone::Gold, Loc("GENERAL_Coins"))
      .Children(
          {Kit::Picture(MatchEndNames::kSoftCurrencyIcon, Centre(0, 26).Size(220, 178), "SpriteBase/Piles/Coins2"),
           Amount(MatchEndNames::kSoftCurText)})
      .With<Kit::Entrance>({.delay = 0.25f});
}

Builder ScoreTile() {
  // The extra star and its text are present but fully transparent, not hidden, so showing them
  // means raising their alpha. Both take the same colour, to start out equally invisible.
  const Color unseen = kWhite.WithAlpha(0.f);
  return Tile("ScoreTile", Tone::Blue, Loc("RESULT_SCORE"))
      .Children({
          Kit::Picture(MatchEndNames::kScoreCurrencyIcon, Centre(0, 26).Size(160), "SpriteBase/Currencies/ST"),
          Amount(MatchEndNames::kScoreCurText),
          Kit::Box("Extra", Centre(120, 56).Size(0.f))
              .Angle(10.f)
              .With<Kit::IdleMotion>({.pulse = 0.07f, .period = 0.5f})
              .Child(
                  Kit::Picture(MatchEndNames::kSpecialShotScoreStarUI, Centre().Size(140), Kit::Icon("Star"), unseen))
              .Child(Kit::Text(MatchEndNames::kSpecialShotScoreText, Centre(0, -4).Size(170, 60), "",
                               Kit::Display(46).Tinted(unseen))),
      })
      .With<Kit::Entrance>({.delay = 0.37f});
}

Builder LootBoxTile() {
  // The label, the remaining time and the video icon share one button. The last two start hidden,
  // so at first just the label shows.
  const Kit::Widget open =
      Kit::TextButton(MatchEndNames::kGetFreeBtn, Bottom(0, 26).Size(280, 100), Tone::Orange, Loc("RESULT_OPEN"))
          .Rename("Text", MatchEndNames::kGetFreeButtonText)
          .Holding({
              Kit::Text(MatchEndNames::kRemainTimeText, Stretch(24, 6, 24, 20), "", Kit::Display(42)).Hidden(),
              Kit::Picture(MatchEndNames::kAdIcon, Left(20, 6).Size(60), Kit::Icon("Video")).Hidden(),
          });
  const Builder tile =
      Tile(MatchEndNames::kLootInfoLayout, Tone::Purple, Loc("HC_PACK_LOOTBOX"))
          .With<CanvasGroup>()
          .Children({
              Kit::Picture(MatchEndNames::kRewardBoxImg, Centre(0, 24).Size(190), "SpriteBase/LootBox/LootBox")
                  .With<Kit::IdleMotion>({.rock = 4.f, .period = 1.4f}),
              Kit::Text(MatchEndNames::kLootboxRemainingText, Right(-14, -22).Size(84, 50), "", Kit::Display(38)),
              Kit::Recolourable(open, GameTools::BaseColorType::ORANGE),
          });
  // The outer box takes the slot in the row and the entrance, which leaves the inner layout and
  // its `CanvasGroup` free to be faded or switched off without moving the other tiles.
  return Kit::Box("LootBoxTile", Centre().Size(kTileSize)).Child(tile).With<Kit::Entrance>({.delay = 0.49f});
}

// The three buttons share one delay, and the stagger sets them apart.
Builder WayOn(std::string name, float width, Tone tone, std::string_view icon, std::string key) {
  return Kit::IconTextButton(std::move(name), Sized(width, kButtonHeight), tone, Kit::Icon(icon), Loc(std::move(key)))
      .With<Kit::Entrance>({.delay = 0.6f, .stagger = 0.08f});
}

}  // namespace

Builder MatchEndPanel() {
  // Measured from the verdict's own point, which is 170 above the middle, so the light ends up 320
  // above the middle of the panel.
  const Place light = Centre(0, 150).Size(1000);
  // Both verdicts are built at the same spot and neither is hidden by itself, so the panel relies
  // on one being switched off for each result. The tiles fill 3 * 330 = 990 of their row's 1200
  // and the buttons 370 + 430 + 540 = 1340 of 1600, which leaves room for the gaps; a wider button
  // has to fit in that rest. The cannons' angles, 60 and 120, mirror each other, so both fire up
  // and inwards from the bottom corners.
  return Kit::Box(MatchEndNames::kPanel)
      .Hidden()
      .Children({
          Kit::Backdrop("Backdrop", 0.66f),
          Verdict(MatchEndNames::kWinUI, Kit::Halo("Halo", light), "SpriteBase/Results/Cup", Loc("RESULT_VICTORY"),
                  Tone::Green),
          Verdict(MatchEndNames::kLoseUI, Kit::Picture("Gloom", light, "Kit/Shape/Glow", Palette::Blue.WithAlpha(0.3f)),
                  "SpriteBase/Results/Wreck", Loc("RESULT_DEFEAT"), Tone::Red),
          Kit::Row("Winnings", Centre(0, -112).Size(1200, kTileSize.y), 36)
              .Children({CoinsTile(), ScoreTile(), LootBoxTile()}),
          Kit::Row("WaysOn", Centre(0, -410).Size(1600, kButtonHeight), 32)
              .Children({
                  WayOn(MatchEndNames::kGoToMainMenuButton, 370, Tone::Blue, "Home", "RESULT_HOME"),
                  WayOn(MatchEndNames::kReplayButton, 430, Tone::Blue, "Replay", "RESULT_REPLAY"),
                  WayOn(MatchEndNames::kPlayButton, 540, Tone::Green, "Play", "RESULT_NEXT_MATCH"),
              }),
          Kit::SafeBox().Children({PlayerCard(), Purse()}),
          Kit::Box(MatchEndNames::kLeft, BottomLeft().Size(0.f))
              .Child(Kit::ConfettiCannon("Confetti", Centre(), 60.f, false)),
          Kit::Box(MatchEndNames::kRight, BottomRight().Size(0.f))
              .Child(Kit::ConfettiCannon("Confetti", Centre(), 120.f, false)),
      });
}

}  // namespace driftshot
