#include "home/arsenal/ArsenalNames.hpp"
#include "home/arsenal/InfoUI.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/LivingWidgets.hpp"
#include "scenes/kit/PopIn.hpp"
#include "scenes/templates/arsenal/ArsenalTemplates.hpp"
#include "scenes/templates/arsenal/InventoryGrid.hpp"
#include "tutorial/badges/Highlights.hpp"

namespace driftshot {
namespace {

constexpr int kCrewSize = 3;
constexpr int kCellsPerRow = 3;
/// What the top bar and the title take.
constexpr float kHeaderHeight = 160.f;
constexpr float kInventoryWidth = 700.f;
constexpr float kInfoBarHeight = 250.f;
constexpr Vec2 kTabSize{158.f, 140.f};
constexpr Vec2 kFamilyTabSize{112.f, 116.f};
constexpr Vec2 kBerthSize{300.f, 450.f};

Builder CabinWall() {
  // Far enough to pass under any notch.
  const Place beyond = Stretch(-200);
  // The solid backing shades the top of the planks, and spares the engine painting the sea behind them.
  const VerticalGradient lighting{.top = kWhite.WithAlpha(0.4f), .bottom = kWhite};
  return Kit::Wash("CabinWall", beyond, Palette::Outline)
      .Child(Kit::Box("Planks").With<Image>({.sprite = "Arsenal/Wall", .mode = DrawMode::Tiled, .gradient = lighting}));
}

Builder Header() {
  return Kit::Box("Header", TopLeft(28, -20).Size(700, 128))
      .Children({
          Kit::IconButton(ArsenalNames::kBackToHomeScreenButton, Left().Size(124, 128), Tone::Blue,
                          Kit::Icon("ArrowLeft")),
          Kit::Text("Title", Stretch(150, 0, 0, 10), Loc("HOME_Arsenal"), Kit::Display(76).Left()),
      });
}

// The inventory

Builder MainTab(const std::string& name, Sprite icon, BadgeTag badge) {
  return Kit::Tab(ArsenalNames::KindTab(name), Sized(kTabSize.x, kTabSize.y), {}, {}, Tone::Gold, Tone::Purple)
      .Holding({Kit::Picture("Icon", Stretch(16, 10, 16, 50), icon),
                Kit::Text("Text", BottomBand(40, 8).Shifted(0, 16), Loc("ARSENAL_" + name), Kit::Display(30))})
      .Child(Kit::MenuBadge(badge));
}

Builder FamilyTab(std::string name, WeaponType family, BadgeTag badge) {
  return Kit::Tab(std::move(name), Sized(kFamilyTabSize.x, kFamilyTabSize.y), {}, BallOf(family), Tone::Gold,
                  Tone::Purple)
      .Child(Kit::MenuBadge(badge));
}

/// Says that the family on show has something new, which may be scrolled out of sight.
Builder FamilyBadge() {
  const Builder news = Kit::Badge("News", Loc("ARSENAL_New"), Top().Size(kFamilyTabSize.x, 50.f));
  return Kit::Box(ArsenalNames::kHighlightNotificatonWeapon)
      .With<CanvasGroup>({.alpha = 0.f})
      .Child(news)
      .With<HighlightParent>([&](HighlightParent& highlight) {
        highlight.Tag = BadgeTag::Arsenal_Weapons;
        highlight.Container = news.Object();
      });
}

Builder FamilyTabs() {
  const Builder tabs = Kit::Column("Families", Stretch(0, 60, 0, 0), 12.f)
                           .With<ToggleGroup>()
                           .Children({
                               FamilyTab(ArsenalNames::kToggleTennis, WeaponType::TENNIS, BadgeTag::Arsenal_Tennis),
                               FamilyTab(ArsenalNames::kToggleAcid, WeaponType::ACID, BadgeTag::Arsenal_Acid),
                               FamilyTab(ArsenalNames::kToggleFire, WeaponType::FIRE, BadgeTag::Arsenal_Fire),
                               FamilyTab(ArsenalNames::kToggleCannon, WeaponType::CANNON, BadgeTag::Arsenal_Cannon),
                           });
  return Kit::Box(ArsenalNames::kLeftWeaponTabs, TopLeft(-kFamilyTabSize.x - 12.f, -40).Size(kFamilyTabSize.x, 570))
      .Children({FamilyBadge(), tabs});
}

Builder Shelf(const std::string& name) {
  return Kit::Box(ArsenalNames::KindInventory(name))
      .Child(InventoryGrid(ArsenalNames::KindScroller(name), Stretch(10, 6), kCellsPerRow));
}

Builder Inventory() {
  const Place place = Span({1.f, 0.f}, {1.f, 1.f})
                          .Size(kInventoryWidth, -kHeaderHeight - 20.f)
                          .Shifted(-kInventoryWidth / 2.f - 24.f, 10.f - kHeaderHeight / 2.f);
  return Kit::Panel(ArsenalNames::kInventoryPanel, place, Kit::Surface::Plum)
      .Children({
          Kit::Panel("Well", Stretch(20, 172, 20, 30), Kit::Surface::PlumWell)
              .Children({Shelf("Boosters"), Shelf("Weapons"), Shelf("Skins"), Shelf("Emojies")}),
          Kit::TabRow("InventoryButtonsPanel", TopBand(kTabSize.y).Shifted(0, -22), 8.f)
              .Children({
                  MainTab("Boosters", "SpriteBase/Items/rocket", BadgeTag::Arsenal_Booster),
                  MainTab("Weapons", "SpriteBase/Weapons/tennis/tennis_0", BadgeTag::Arsenal_Weapons),
                  MainTab("Skins", Kit::Icon("Crew"), BadgeTag::Arsenal_Crew),
                  MainTab("Emojies", Kit::Icon("Emoji"), BadgeTag::Arsenal_Emojies),
              }),
          FamilyTabs(),
          Kit::Box(ArsenalNames::kGoToTechTree),
      });
}

// The slots and the crew

Kit::Widget SlotRow(std::string name, const char* hintKey) {
  return Kit::Box(std::move(name))
      .Child(Kit::Text("Hint", Centre(0, 290).Size(1020, 60), Loc(hintKey), Kit::Display(40)));
}

/// A rack with anchors for slots, three to a line.
Builder Rack(const std::string& anchorName, int slots, float scale) {
  constexpr int kPerLine = 3;
  constexpr Vec2 kPitch{232.f, 256.f};
  const int lines = slots / kPerLine;
  const Vec2 size = Vec2(kPerLine, lines) * kPitch * scale + Vec2(90.f, 80.f);
  const Builder rack = Kit::Panel(ArsenalNames::kRack, Centre(0, -30).Size(size), Kit::Surface::Window);
  for (int i = 0; i < slots; ++i) {
    const Vec2 cell(static_cast<float>(i % kPerLine - 1),
                    static_cast<float>(lines - 1) / 2.f - static_cast<float>(i / kPerLine));
    const Vec2 at = cell * kPitch * scale;
    rack.Child(Kit::Box(anchorName + std::to_string(i), Centre(at.x, at.y + 8.f)).Scale(scale));
  }
  return rack;
}

Place BerthPlace(int crewId) { return Centre(330.f * static_cast<float>(crewId - 1) - 20.f, -34).Size(kBerthSize); }

Builder Berth(int crewId) {
  const std::string number = std::to_string(crewId);
  return Kit::Box("Berth" + number, BerthPlace(crewId))
      .Children({
          Kit::Wash("Lamplight", Centre(0, 30).Size(380, 560), Palette::Cream.WithAlpha(0.4f), "Kit/Shape/Glow"),
          Kit::Rays("CrewBg" + number, Centre(0, 50).Size(440)).Hidden(),
          Kit::Picture("Plinth", Bottom(0, 10).Size(260, 130), "Arsenal/Plinth"),
          Kit::Box("Char" + number, Centre(-12, -4)).With<Canvas>({.sealed = true}).Child(Build("Stand").Scale(1.35f)),
      });
}

/// It covers the berth, which swells with it.
Builder CrewSlot(const std::string& name, int crewId, const Builder& berth, bool showsBall) {
  const Kit::Widget slot = Kit::Box(name + std::to_string(crewId), Centre().Size(kBerthSize));
  if (showsBall) slot.Child(Kit::Picture("Ball", Bottom(0, 4).Size(84)));
  AsEquipSlot(slot, kBerthSize, berth.Object()).Get<EquipedUiItem>()->slotIndex = crewId;
  return Kit::Box("SlotHolder", BerthPlace(crewId)).Child(slot);
}

Builder Stage() {
  const Builder crew = Kit::Box(ArsenalNames::kCharacterWorldPosPanel);
  const Builder weapons = SlotRow("CharacterEquipedWeaponPanel", "ARSENAL_Hint_Weapons");
  const Builder skins = SlotRow("CharacterEquipedSkinPanel", "ARSENAL_Hint_Skins");
  for (int crewId = 0; crewId < kCrewSize; ++crewId) {
    const Builder berth = Berth(crewId);
    crew.Child(berth);
    weapons.Child(CrewSlot("EquipedWeapon", crewId, berth, true));
    skins.Child(CrewSlot("EquipedSkin", crewId, berth, false));
  }
  return Kit::Box("Stage", Stretch(20, kHeaderHeight, kInventoryWidth + 130.f, kInfoBarHeight + 20.f))
      .Children({
          crew,
          weapons,
          skins,
          SlotRow("CharacterEquipedBoosterPanel", "ARSENAL_Hint_Boosters").Child(Rack("EquipedItemPos", 3, 1.3f)),
          SlotRow("CharacterEquipedEmojiesPanel", "ARSENAL_Hint_Emojies").Child(Rack("EquipedEmojiPos", 6, 0.9f)),
      });
}

// The info bar

Builder AmountBar() {
  return Kit::Box(ArsenalNames::kSetAmountBar, TopRight().Size(350, 100))
      .Children({
          Kit::Capsule("Track", Centre(0, 2).Size(260, 66), "Kit/Panel/Track", 66)
              .Child(Kit::Text(ArsenalNames::kAmountText, Stretch(50, 0), "1", Kit::Display(46))),
          Kit::RoundButton(ArsenalNames::kDecreaseAmountBtn, Left().Size(96, 100), Tone::Blue, Kit::Icon("Minus")),
          Kit::RoundButton(ArsenalNames::kIncreaseAmountBtn, Right().Size(96, 100), Tone::Blue, Kit::Icon("Plus")),
      });
}

Builder CostPanel() {
  const Builder price = Kit::CurrencyPill("Cost", BottomRight(-366, 22).Size(220, 66), "SpriteBase/Currencies/SC")
                            .Rename("Icon", ArsenalNames::kCurrencyIcon)
                            .Rename("Text", ArsenalNames::kCostValueText);
  const Builder buy =
      Kit::TextButton(ArsenalNames::kBuyItemButton, BottomRight().Size(350, 104), Tone::Gold, Loc("ARSENAL_Buy"));
  return Kit::Box("Offer", Stretch(0, 16, 26, 26))
      .Child(Kit::Box(ArsenalNames::kCostPanel).Children({price, AmountBar(), buy}));
}

Builder Note(std::string name, const char* icon, const Caption& caption) {
  return Kit::Box(std::move(name), Right(-26, 6).Size(350, 190))
      .Children({Kit::Picture("Icon", Top().Size(110), Kit::Icon(icon)),
                 Kit::Text("Text", BottomBand(76), caption, Kit::Body(38))});
}

Builder InfoBar() {
  const Builder bar =
      Kit::Panel(ArsenalNames::kArsenalItemInfo, Stretch(), Kit::Surface::Cream)
          .With<Kit::PopIn>()
          .Children({
              Kit::Panel("Showcase", Left(24, 6).Size(220, 196), Kit::Surface::CreamWell)
                  .Child(Kit::Picture(ArsenalNames::kItemDescriptionImage, Stretch(14))),
              Kit::Text(ArsenalNames::kItemDisplayName, TopBand(66).Size(-660, 66).Shifted(-64, -14), "",
                        Kit::Display(52).Left()),
              Kit::Text(ArsenalNames::kItemExtraDescription, TopBand(50).Size(-660, 50).Shifted(-64, -76), "",
                        Kit::Body(32).Left()),
              Kit::RoundButton(ArsenalNames::kInfoButton, BottomLeft(262, 20).Size(96, 100), Tone::Cyan,
                               Kit::Icon("Info")),
              CostPanel(),
              Note(ArsenalNames::kOwned, "Tick", Loc("GENERAL_Owned")),
              Note(ArsenalNames::kLevelNote, "Lock", ""),
              Kit::IconButton(ArsenalNames::kItemDetonationButton, TopLeft().Size(96), Tone::Red, Kit::Icon("Bin"))
                  .Hidden(),
          });
  const Place place = BottomBand(kInfoBarHeight)
                          .Size(-kInventoryWidth - 64.f, kInfoBarHeight)
                          .Shifted(-kInventoryWidth / 2.f - 8.f, 20);
  return Kit::Box("InfoDock", place)
      .Child(
          Kit::Panel(ArsenalNames::kVacant, Stretch(40, 60, 40, 60), Kit::Surface::PlumWell, kWhite.WithAlpha(0.55f))
              .Child(Kit::Text("Hint", Stretch(30, 10), Loc("ARSENAL_Hint_Tap"), Kit::Body(38).Tinted(Palette::Cream))))
      .Child(Kit::Box("InfoHolder").Child(bar));
}

}  // namespace

Builder ArsenalPanel() {
  return Kit::SafeBox(ArsenalNames::kPanel).Children({CabinWall(), Header(), Stage(), Inventory(), InfoBar()});
}

Builder ItemInfoLayer() { return Kit::ScreenCanvas("InfoUI", CanvasOrders::ItemInfo).With<InfoUI>(); }

}  // namespace driftshot
