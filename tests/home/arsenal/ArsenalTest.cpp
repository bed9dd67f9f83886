/*
 * Works the arsenal panel inside the real menu scene, partly by taps and drags and partly by
 * calling the panel directly. Tests hand out items or money first, then equip, buy or drag, and
 * compare the player's data with what slots, labels and lists show. The last test does this at
 * random for 400 steps and checks after each that nothing was overspent or equipped beyond what is
 * owned.
 */
#include "core/locale/LocaleManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/saves/DataController.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Ui.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/arsenal/EquipedUiItem.hpp"
#include "home/arsenal/HomeScreenArsenalDressRoomComponent.hpp"
#include "home/arsenal/InfoUI.hpp"
#include "home/arsenal/InventoryScrollerController.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

class ArsenalTest : public GameTest {
 protected:
  ArsenalTest() {
    RunFrames(2);
    Player().UserVars.AfterTutorialHandsFinished = true;
    LoadSceneManager::Instance().SetPreviousScene(Scenes::PlayerVSAI);
    SkipTo(Scenes::MainMenu);
    HomeScreenMenu::Current().TurnArsenalToggleOn();
    RunFrames(2);
  }

  static HomeScreenArsenalDressRoomComponent& Arsenal() {
    return HomeScreenMenu::Current().GetHomeScreenArsenalDressRoomComponent();
  }

  // Searches below the arsenal's panel alone. The name must exist there and its object must carry
  // a T, since neither lookup is checked.
  template <class T>
  static T& Widget(std::string_view name) {
    return *Arsenal().PanelObj->FindDescendant(name)->Get<T>();
  }

  // The last argument adds copies; with false the same call takes them away.
  static void Give(std::string_view id, int copies) { Locate::Data().UpdateInventory(id, copies, true); }
};

TEST_F(ArsenalTest, AFlickOverAnOwnedItemCoastsOnUntilAFingerStopsIt) {
  Give("CHAR_SKIN_PENGUIN", 1);
  Tap("SkinsTabToggle");
  const RecycledList& list = Widget<RecycledList>("SkinsScroller");
  const Vec2 start = PixelOf(*FindObject("CHAR_SKIN_PENGUIN"));
  Press(start);
  // Mostly along the list, 150 against 20, so the drag belongs to the list although it starts on
  // an item that could be lifted.
  MoveBy({20.f, 150.f}, 6);
  EXPECT_FALSE(FindObject("DraggedItem"));
  Release();

  const float released = list.Offset();
  RunFrames(10);
  EXPECT_GT(list.Offset(), released + 50.f);
  // A finger that just comes down, without moving, must stop the list at once.
  Press(start);
  EXPECT_EQ(list.Velocity(), 0.f);
}

TEST_F(ArsenalTest, ASlowSidewaysDragLiftsTheItemAndLeavesTheListAlone) {
  Press(PixelOf(*FindObject("ROCKET")));
  // One unit a frame sideways decides that the item is lifted. The next move is longer along the
  // list than across, but the decision stands, so the list keeps its offset of 0.
  MoveBy({-30.f, 0.f}, 30);
  MoveBy({-100.f, 150.f});
  EXPECT_TRUE(FindObject("DraggedItem"));
  EXPECT_EQ(Widget<RecycledList>("BoostersScroller").Offset(), 0.f);
}

TEST_F(ArsenalTest, ABoosterOrAnEmojiLeavesTheSlotThatItWasIn) {
  Arsenal().EquipSelectedBooster("ROCKET", 0);
  Arsenal().EquipSelectedBooster("ROCKET", 2);
  // Equipping in slot 2 empties slot 0, so a booster never sits in two slots.
  EXPECT_EQ(Player().UserVars.EquipedBoosters, (std::array<std::string, 3>{"", "", "ROCKET"}));
  Arsenal().EquipSelectedEmoji("EMOJI_HAPPY", 4);
  // The happy emoji starts in slot 0, so moving it to slot 4 leaves that one empty.
  EXPECT_EQ(Player().UserVars.EquipedCharEmojies[0], "");
  EXPECT_EQ(Arsenal().ReturnLocalEquipedItemsAmount("EMOJI_HAPPY"), 1);
}

TEST_F(ArsenalTest, ASlotWhoseBoosterIsUsedUpLooksEmptyAndOffersMore) {
  Give("MULTIBALL", 1);
  Arsenal().EquipSelectedBooster("MULTIBALL", 1);
  // Takes the last copy while the slot still names the booster. Changing tabs and back makes the
  // panel draw its slots anew.
  Locate::Data().UpdateInventory("MULTIBALL", 1, false);
  Tap("EmojiesTabToggle");
  Tap("BoostersTabToggle");
  ASSERT_FALSE(Locate::Data().GetInventoryItemById("MULTIBALL"));

  const EquipedUiItem& slot = *FindObject("EquipedItemPos1")->GetInChildren<EquipedUiItem>();
  EXPECT_TRUE(slot.EmptyState->IsActive());
  // Tapping the slot that looks empty still selects the booster it names, so that more can be
  // bought.
  Tap(*slot.EquipedItemBtn);
  EXPECT_EQ(Widget<Label>("ItemDisplayName").Text(), "Multiball");
  EXPECT_TRUE(FindObject("BuyItemButton"));
  EXPECT_TRUE(slot.EmptyState->IsActive());
}

TEST_F(ArsenalTest, BoostersAreSoldFiftyAtATimeAtMostAndNeverOnCredit) {
  // Adds the difference, which brings the balance to exactly 100 whatever it was.
  Locate::Services().AddToVirtualCurrency(CurrencyType::SC, 100 - Player().SC());
  Tap("ROCKET");
  for (int i = 0; i < 60; ++i) Arsenal().IncreasePurchaseAmount();
  EXPECT_EQ(Widget<Label>("AmountText").Text(), "50");
  EXPECT_FALSE(Widget<Button>("BuyItemButton").Interactable());
  // Calls the purchase past the disabled button: the purchase itself must refuse too.
  Arsenal().BuySelectedItem();
  EXPECT_EQ(Player().SC(), 100);
}

TEST_F(ArsenalTest, BuyingAWeaponFromItsSlotTurnsToItsFamily) {
  Locate::Services().AddToVirtualCurrency(CurrencyType::SC, 1000);
  Give("WEAPON_SKIN_TENNIS_1", 1);
  Tap("WeaponsTabToggle");
  Arsenal().EquipSelectedWeapon("WEAPON_SKIN_TENNIS_1", 1);
  // Shows another family first, so that the tennis toggle below can only be on because the
  // purchase turned to it.
  Tap("ToggleCannon");
  Tap("EquipedWeapon1");
  Arsenal().BuySelectedItem();
  EXPECT_TRUE(Widget<Toggle>("ToggleTennis").IsOn());
  // One copy was given and one bought.
  EXPECT_EQ(
      Widget<InventoryScrollerController>("WeaponsScroller").ReturnDataFromIndex("WEAPON_SKIN_TENNIS_1")->ItemAmount,
      2);
}

TEST_F(ArsenalTest, APurchaseThatLeavesTheItemOffTheListKeepsItOnTheBar) {
  Give("WEAPON_SKIN_TENNIS_1", 1);
  Tap("WeaponsTabToggle");
  Tap("ToggleTennis");
  Tap("WEAPON_SKIN_TENNIS_1");
  // The sole copy is now in a slot, so its cell leaves the list while the bar still shows the
  // item.
  Arsenal().EquipSelectedWeapon("WEAPON_SKIN_TENNIS_1", 0);
  ASSERT_FALSE(FindObject("WEAPON_SKIN_TENNIS_1"));

  // As a service would answer that grants nothing.
  Arsenal().PurchaseSuccess();
  RunFrames(2);
  EXPECT_EQ(Widget<Label>("ItemDisplayName").Text(), "Big Serve");
}

TEST_F(ArsenalTest, EveryItemThatTheBarNamesHasATextAndEveryBoosterAPicture) {
  Label& label = Widget<Label>("ItemDisplayName");
  const auto expectNamed = [&](const auto& items) {
    for (const auto& item : items) {
      // The question mark stands in for a missing text, so finding it on the label means that the
      // item has none.
      LocaleManager::SetLocaGlobal(label, item->ItemId, "?");
      EXPECT_NE(label.Text(), "?") << item->ItemId;
    }
  };
  expectNamed(Locate::Services().GetWeaponSkins());
  expectNamed(Locate::Services().GetCharacterSkins());
  expectNamed(Locate::Services().GetUserBoosterList());

  Tap("WeaponsTabToggle");
  for (const auto& weapon : Locate::Services().GetWeaponSkins()) {
    Arsenal().InitializeArsenalItemInfoBar(InventoryItemData::Of(*weapon, ItemType::Weapon), 0);
    const bool isPlain = weapon->Ability == WeaponAbility::Normal;
    // The extra line must be empty for a plain weapon and filled for one with an ability; a
    // mismatch either way fails.
    EXPECT_EQ(Widget<Label>("ItemExtraDescription").Text().empty(), isPlain) << weapon->ItemId;
  }
  for (const auto& booster : Locate::Services().GetUserBoosterList()) {
    InfoUI::instance()->ShowBoosterINFO(booster->ItemId, {});
    EXPECT_TRUE(InfoUI::instance()->Object().GetInChildren<BoosterInfoContent>()->CenterImageUI->GetSprite());
    PressBack();
  }
}

TEST_F(ArsenalTest, AWindowWithNothingToShowStillCloses) {
  int closed = 0;
  InfoUI& info = *InfoUI::instance();
  // There is no content for this type, yet the window must close and call back, here by the back
  // key and below by a tap beside the middle.
  info.ShowWeaponINFO(WeaponType::None, [&] { ++closed; });
  RunFor(1.f);
  PressBack();
  info.ShowBoosterINFO("TEAPOT", [&] { ++closed; });
  RunFrames();
  Tap(kMiddle + Vec2(900.f, 0.f));
  RunFor(0.5f);
  // One call from each window; a callback that ran twice would show here as well.
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(info.Object().ChildCount(), 0);
}

TEST_F(ArsenalTest, RandomTapsAndDragsNeverEquipOrSpendMoreThanIsOwned) {
  Locate::Services().GetPlayStatistics()->Level = 8;
  Locate::Services().UpdateUserProfile();
  Locate::Services().AddToVirtualCurrency(CurrencyType::SC, 40000);
  const auto anywhereIn = [](std::string_view name) {
    const Vec2 spread(Random::Range(-300.f, 300.f), Random::Range(-300.f, 300.f));
    return PixelOf(Widget<RectTransform>(name).Object()) + spread;
  };
  constexpr const char* kTabs[] = {"BoostersTabToggle", "WeaponsTabToggle", "SkinsTabToggle", "EmojiesTabToggle"};
  const UserData& player = Player().UserVars;

  for (int step = 0; step < 400; ++step) {
    // A new tab every 25 steps: 400 steps make 16 turns, four rounds over the four tabs.
    if (step % 25 == 0) Tap(kTabs[step / 25 % 4]);
    const Vec2 cell = anywhereIn("Well");
    Tap(cell);
    Tap(Widget<Button>("BuyItemButton"));
    // Drags from a cell in the well to a point on the stage, where a drop can equip it. The
    // subtraction turns that point into a distance.
    Drag(cell, anywhereIn("Stage") - cell);

    ASSERT_GE(std::min(Player().SC(), Player().HC()), 0);
    for (const auto* slots : {&player.EquipedWeapons, &player.EquipedCharSkins}) {
      // Counts how often the same id is worn, since two slots with one id need two copies.
      for (const std::string& id : *slots)
        ASSERT_LE(std::ranges::count(*slots, id), Locate::Data().GetInventoryItemById(id)->RemainingUses) << id;
    }
  }
  // Proves that the drags did equip something; without it the checks above could pass on an
  // untouched player.
  EXPECT_NE(player.EquipedCharSkins, UserData::Starter().EquipedCharSkins);
}

}  // namespace
}  // namespace driftshot
