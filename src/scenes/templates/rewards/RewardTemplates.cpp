/*
 * Builds the prize cells, the list windows and the small gift window, and registers them with the
 * chest, roulette and level-up windows in one template list. Each builder puts a component on its
 * root and stores the parts it makes in that component's fields. Cells and the shelves that hold
 * them share one cell size, which keeps the grid and its contents in agreement.
 */
#include "scenes/templates/rewards/RewardTemplates.hpp"

#include "scenes/kit/Festive.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/Templates.hpp"
#include "windows/rewards/MessageLevelUp.hpp"
#include "windows/rewards/MessageRewardPopUpSmall.hpp"
#include "windows/rewards/MessageRewardedItem.hpp"
#include "windows/rewards/PackItemDataCell.hpp"

namespace driftshot {
namespace {

// PrizeShelf lays out its grid with this size and PrizeCell gives it to its root, so a change here
// reaches both.
constexpr Vec2 kCellSize{250.f, 300.f};
constexpr Vec2 kButtonSize{400.f, 130.f};

/// `scale` lets the card reach beyond its place in the list.
Builder PrizeCell(std::string name, Tone tone, float scale) {
  // These are filled by the Into calls while the card is built, then copied into the cell's fields
  // at the end. The card therefore has to be built before the PackItemDataCell is set up.
  Ref<Image> icon;
  Ref<Label> title, amount;
  const Builder card =
      Kit::Picture("Card", Centre().Size(kCellSize), Kit::CellSprite(tone))
          .Scale(scale)
          .Children({
              Kit::Picture("Glow", Centre(0, 36).Size(236), "Kit/Shape/Glow", kWhite.WithAlpha(0.6f)),
              Kit::Picture("Icon", Centre(0, 28).Size(170))
                  .Into(icon)
                  .With<Kit::IdleMotion>({.rock = 3.f, .pulse = 0.03f, .period = 2.f}),
              Kit::Text("Title", BottomBand(60, 10).Shifted(0, 26), "", Kit::Display(40)).Into(title),
              Kit::Capsule("AmountRow", CentredOn({1.f, 1.f}, -56, -14).Size(136, 60), "Kit/Panel/Track", 60)
                  .Child(Kit::Text("Amount", Stretch(12, 0), "", Kit::Display(40).Tinted(Palette::Gold)).Into(amount)),
          });
  // The outer box keeps the unscaled size, and the scale sits on the card inside it. At 1.5 the
  // card measures 375 by 450, yet the list still reserves 250 by 300 for it.
  return Kit::Box(std::move(name), Centre().Size(kCellSize))
      .Child(card)
      .With<Kit::Entrance>({.delay = 0.1f, .stagger = 0.09f})
      .With<PackItemDataCell>([&](PackItemDataCell& cell) {
        cell.ItemIcon = icon;
        cell.ItemTitle = title;
        cell.ItemAmount = amount;
      });
}

/// It has no corner button, and its backdrop does nothing: some prizes are only granted by its buttons.
Builder ListWindow(std::string name, Tone ribbon, const Caption& claim) {
  // Two templates share this builder and component, and differ in name, ribbon tone and the second
  // button's caption. That caption comes from the caller, so ClaimX2Button reads as a plain claim
  // in the special gift window and as a doubled one in the other.
  const Builder root = Kit::WindowRoot(std::move(name)).With<MessageRewardedItem>();
  MessageRewardedItem& list = *root.Get<MessageRewardedItem>();
  return root.Children({
      Kit::Backdrop("Backdrop", kRewardBackdropDarkness),
      Kit::Wash("Glow", Centre(0, 10).Size(2000, 900), Palette::Purple.WithAlpha(0.75f), "Kit/Shape/Glow"),
      Kit::Halo("RotatingShine", Centre(0, 10).Size(1100)).Into(list.RotatingShine),
      Kit::Twinkles("Twinkles", Centre().Size(1500, 640)),
      Kit::StarBurst("Stars", Centre()),
      Kit::Ribbon("Ribbon", Centre(0, 420).Size(940, 150), "", ribbon)
          .Link("Title", list.TitleTextUI)
          .With<Kit::Entrance>({}),
      PrizeShelf("Items", Centre(0, 10).Size(1800, 640)).Into(list.m_PurchasedItemsContainer),
      Kit::Row("Buttons", Centre(0, -420).Size(1000, kButtonSize.y), 40)
          .Children({
              Kit::TextButton("NextButton", Centre().Size(kButtonSize), Tone::Green, "")
                  .Link("Text", list.NextButtonText)
                  .Into(list.NextButton),
              Kit::TextButton("ClaimX2Button", Centre().Size(kButtonSize), Tone::Gold, claim).Into(list.ClaimX2Button),
          }),
  });
}

Builder SmallGiftWindow() {
  // The kit's window supplies the parts: the component goes on its root, the contents go in its
  // body, and the root is what the function returns. With no close button, the PositiveButton is
  // the one button added here.
  const Kit::Window window(
      "MessageRewardPopUpSmall",
      {.size = {820, 760}, .title = Loc("REWARDS_GIFT"), .ribbon = Tone::Purple, .closeButton = false});
  MessageRewardPopUpSmall& gift = *window.root.With<MessageRewardPopUpSmall>().Get<MessageRewardPopUpSmall>();
  window.body.Children({
      Kit::Halo("Halo", Centre(0, 60).Size(560)),
      Kit::Text("Message", TopBand(90), "", Kit::Body(44)).Into(gift.MessageTextUI),
      Kit::ItemCell("Gift", Centre(0, 64).Size(250), Tone::Blue)
          .Link("Icon", gift.IconContainer)
          .With<Kit::Entrance>({.delay = 0.1f}),
      Kit::Text("Amount", Centre(130, -30).Size(180, 90), "", Kit::Display(76)).Into(gift.Amount),
      Kit::Text("Description", Centre(0, -110).Size(600, 56), "", Kit::Body(40)).Into(gift.Description),
      Kit::TextButton("PositiveButton", Bottom().Size(kButtonSize).Pivot(0.5f, 0.5f), Tone::Green, Loc("GENERAL_Claim"))
          .Into(gift.PositiveButton),
  });
  // These two come from objects the kit's window has already made, so they are looked up instead
  // of being stored with Into. The group sits on the root and the rectangle on the frame, which
  // lets the frame move separately from the fading of the whole.
  gift.MainInfoUI = window.frame.Get<RectTransform>();
  gift.MainInfoGroup = window.root.Get<CanvasGroup>();
  gift.RaftPiece = "SpriteBase/RaftPieces/Box_Plastic_1x1";
  gift.Booster = "SpriteBase/Items/rocket";
  return window.root;
}

Builder LevelRewardLine() {
  // The pill is kept in a variable because its inner Text and Icon can be linked to the item's
  // fields only once the item exists.
  const Kit::Widget pill = Kit::CurrencyPill("LevelUpRewardItem", Centre().Size(280, 68), "SpriteBase/Currencies/SC");
  return pill.With<LevelUpRewardItem>(
      [&](LevelUpRewardItem& item) { pill.Link("Text", item.RewardAmount).Link("Icon", item.RewardIcon); });
}

}  // namespace

Builder PrizeShelf(std::string name, const Place& place) {
  return Kit::Shelf(std::move(name), place, kCellSize, {36.f, 34.f});
}

// Entries are functions, so nothing is built at registration. Builders that need arguments are
// wrapped in lambdas, and those without are assigned directly.
void AddRewardTemplates(TemplateList& list) {
  list.MessageRewardItem = [] { return ListWindow("MessageRewardItem", Tone::Gold, Loc("REWARDS_CLAIM_DOUBLE")); };
  list.MessageReward_SpecialGift = [] {
    return ListWindow("MessageReward_SpecialGift", Tone::Purple, Loc("GENERAL_Claim"));
  };
  list.PackItemDataCellUI = [] { return PrizeCell("PackItemDataCellUI", Tone::Purple, 1.5f); };
  list.PackItemDataCell_V1 = [] { return PrizeCell("PackItemDataCell_V1", Tone::Blue, 1.f); };
  list.PackItemChestPrizeUI = [] { return PrizeCell("PackItemChestPrizeUI", Tone::Cyan, 1.f); };
  list.MessageChestAnimation = ChestWindow;
  list.MessageRandomRullete = RouletteWindow;
  list.LootboxSlot = RouletteSlot;
  list.MessageRewardPopUpSmall = SmallGiftWindow;
  list.MessageLevelUp = LevelUpWindow;
  list.LevelUpRewardItem = LevelRewardLine;
}

}  // namespace driftshot
