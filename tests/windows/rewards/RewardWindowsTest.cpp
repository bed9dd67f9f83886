/*
 * Follows rewards from the box or list that presents them to the callback that moves the game on.
 * The tests hand a window its data, run time past its animation and count the callbacks, because a
 * prize must lead on exactly once, or not at all if its window was closed early. Others look at
 * the layout, the still picture behind a dark window, the back key and the agreement between what
 * is shown and what is granted.
 */
#include <gtest/gtest.h>

#include "core/locale/LocaleManager.hpp"
#include "core/locale/Localization.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/StillBelow.hpp"
#include "core/menus/UiManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "effects/widgets/LootboxSlot.hpp"
#include "engine/host/Window.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Ui.hpp"
#include "home/HomeScreenMenu.hpp"
#include "support/GameTest.hpp"
#include "windows/rewards/MessageRandomRoullete.hpp"
#include "windows/rewards/MessageRewardPopUpSmall.hpp"
#include "windows/rewards/MessageRewardedItem.hpp"
#include "windows/rewards/PackItemDataCell.hpp"

namespace driftshot {
namespace {

class RewardWindowsTest : public GameTest {
 protected:
  // Closes whatever the main menu opened by itself and lets it fade, so that each test finds only
  // its own windows.
  RewardWindowsTest() {
    SkipTo(Scenes::MainMenu);
    Player().UserVars.AfterTutorialHandsFinished = true;
    PopUps().CloseAllPopUps();
    RunFor(0.5f);
  }

  template <class Window>
  static Ref<Window> Open(const Template& window) {
    return PopUps().Show<Window>(window, {}, false);
  }

  // The prize gets a name of its own, by which the winning slot can be told from the others.
  static std::shared_ptr<BoxReward> BoxOfCoins(BoxRewardType type) {
    const auto coins = std::make_shared<ItemReward>(ItemRewardType::SC);
    coins->Name = "The prize";
    return std::make_shared<BoxReward>(type, coins);
  }

  int calls = 0;
  // Holds a pointer to the fixture, so a window must not call it after the test has ended.
  Action count = [this] { ++calls; };
};

TEST_F(RewardWindowsTest, EveryKindOfBoxStopsWithItsPrizeUnderTheNeedleAndThenMovesOn) {
  using enum BoxRewardType;
  // Pairs each kind of box with the number of slots on its reel.
  for (const auto& [type, slots] : {std::pair{LootBox, 36}, {BoosterBox, 24}, {SkinBox, 31}, {WeaponBox, 30}}) {
    SCOPED_TRACE(EnumName(type));
    // All four boxes share one fixture, so the count starts again for each.
    calls = 0;
    const auto roulette = Open<MessageRandomRoullete>(Templates().MessageRandomRullete);
    roulette->SetData(BoxOfCoins(type), count);
    RunFor(5.f);

    const SceneObject& won = roulette->m_CorrectWinSlot->Object();
    EXPECT_EQ(roulette->Container->Object().ChildCount(), slots);
    // The winner stands about two thirds along, with slots left after it to fill the view: 36 - 12
    // = 24 for the loot box, 31 - 10 = 21 for the skin box.
    EXPECT_EQ(won.SiblingIndex(), slots - slots / 3);
    EXPECT_EQ(won.Get<LootboxSlot>()->Title->Text(), "The prize");
    // Measured in the needle's own space, so the limit of half a unit does not depend on the
    // window's place or scale.
    EXPECT_NEAR(roulette->Center->Object().ToLocal(won.Position2D()).x, 0.f, 0.5f);
    EXPECT_EQ(calls, 0);
    // The reel has stopped, but the prize stays in view for a moment before the callback runs and
    // the window closes.
    RunFor(1.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(roulette);
  }
}

TEST_F(RewardWindowsTest, ARouletteThatIsEmptyOrClosedEarlyLeadsNowhere) {
  const auto empty = Open<MessageRandomRoullete>(Templates().MessageRandomRullete);
  // A box without a prize has nothing to spin for, so its window goes away by itself and without
  // the callback.
  empty->SetData(std::make_shared<BoxReward>(), count);
  const auto closed = Open<MessageRandomRoullete>(Templates().MessageRandomRullete);
  closed->SetData(BoxOfCoins(BoxRewardType::LootBox), count);
  RunFor(1.f);
  EXPECT_FALSE(empty);
  PopUps().CloseAllPopUps();
  // Longer than the 6.6 seconds in which a whole spin ends and calls back, so a timer that
  // outlived its window would show up in the count.
  RunFor(7.f);
  EXPECT_EQ(calls, 0);
}

TEST_F(RewardWindowsTest, TheListBadgesItsItemsAndIsOnlyLeftByAnAnswer) {
  const std::string booster = Locate::Services().GetUserBoosterList().back()->ItemId;
  // Only the booster has uses to count, so it reads x3 while the label of the coins is hidden.
  const std::vector<PackItemsData> items{{.RemainingUses = 3, .itemOriginalID = booster, .itemType = "Booster"},
                                         {.itemOriginalID = "SC", .itemType = "SC"}};
  const auto list = Open<MessageRewardedItem>(Templates().MessageRewardItem);
  list->SetData(items, {}, count, false, "Yours", "Next", "Claim");
  RunFor(1.f);

  const auto cells = list->Object().GetAllInChildren<PackItemDataCell>();
  EXPECT_EQ(cells.at(0)->ItemAmount->Text(), "x3");
  EXPECT_FALSE(cells.at(1)->ItemAmount->Object().IsActive());
  EXPECT_FALSE(list->RotatingShine->Object().IsActive());
  // Listing a booster marks it as new for the arsenal; a currency has no item to lead to, so it
  // gets no mark.
  EXPECT_TRUE(HighlighterManager::Instance().NotificationIDs().Find(booster));
  EXPECT_FALSE(HighlighterManager::Instance().NotificationIDs().Find("SC"));
  EXPECT_FALSE(list->OverlayButton || list->ExitButton) << "The league's prize is granted by the next button";

  Tap("NextButton");
  RunFor(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(list);
}

TEST_F(RewardWindowsTest, ADarkWindowStandsOnAStillOfTheScreenUntilItOrAFaderGoes) {
  Service<Window>().OpenOffscreen({320, 180});
  const auto list = Open<MessageRewardedItem>(Templates().MessageRewardItem);
  const std::vector<PackItemsData> items{{.itemOriginalID = "SC", .itemType = "SC"}};
  list->SetData(items, {}, count, false, "Yours", "Next", "Claim");
  // Looks at the sibling just before the window, which is drawn right beneath it. Gives nothing if
  // the window is gone, is the first child, or follows something other than a still.
  const auto still = [&]() -> Ref<SceneObject> {
    if (!list) return {};
    const SceneObject& window = list->Object();
    const Ref<SceneObject> before =
        window.SiblingIndex() > 0 ? window.Parent()->Children()[window.SiblingIndex() - 1] : nullptr;
    return before && before->Name() == "BlurStill" ? before : nullptr;
  };
  RunFrames(3);
  ASSERT_LT(CanvasGroup::EffectOn(list->Object()).alpha, 1.f);
  ASSERT_TRUE(still()) << "The window fades in over the still";
  RunFor(1.f);
  ASSERT_TRUE(still());
  // An opaque still hides all that lies below it.
  EXPECT_TRUE(still()->Get<Image>()->GetSprite().GetData().texture->opaque);

  const auto fader = FaderGroup();
  ASSERT_TRUE(fader);
  // The fader's own alpha is kept and put back, so that the still can be seen to return with it.
  const float faded = fader->Alpha();
  fader->SetAlpha(0.5f);
  RunFrames(1);
  EXPECT_FALSE(still()) << "The scene changes behind a fader";
  fader->SetAlpha(faded);
  RunFrames(1);
  ASSERT_TRUE(still());

  Tap("NextButton");
  RunFrames(2);
  EXPECT_FALSE(still()) << "The world shows again as the window fades out";
}

TEST_F(RewardWindowsTest, EveryPrizeIsNamedInThePlayersLanguageAndStaysWithinTheList) {
  using enum ItemClassType;
  RewardList prizes;
  for (const ItemClassType kind : {Booster, WeaponSkin, CharacterSkin, RaftSticker, Emoji, RaftHull, RaftPiece}) {
    // Checks every catalogue item for a text, but shows only the first of each class, three times
    // over: 21 prizes, enough to crowd the list.
    const auto items = GameServiceController::api().GetCatalogItemsByClass(kind);
    for (const auto& item : items) EXPECT_TRUE(Service<Localization>().Ids().contains(item->ItemId)) << item->ItemId;
    prizes.insert(prizes.end(), 3, GameServiceController::api().ConvertCatalogItemToReward(items.front()->ItemId));
  }
  // The language has to change before the window opens, so that its titles are made in German.
  LocaleManager::SetLocaleLanguage(static_cast<int>(LocaleManager::LanguagesType::German));
  RewardsManager::Instance().ShowRewards(RewardsManager::RewardPopupStyles::Normal, prizes, {}, {});
  RunFor(0.3f);

  const RectTransform& shelf = *FindComponent<MessageRewardedItem>()->m_PurchasedItemsContainer;
  const auto cells = shelf.Object().GetAllInChildren<PackItemDataCell>();
  // Raft pieces come last in the list of classes, so the last cell carries the title of one.
  EXPECT_EQ(cells.back()->ItemTitle->Text(), "Plastikkiste");
  for (const auto& cell : cells) {
    // The distance from the middle plus half the size gives the cell's farthest corner. A cell of
    // 100 by 100 at (-200, 50) reaches (250, 100), which is then scaled and held against half the
    // shelf, with 10 units to spare.
    const Vec2 corner =
        glm::abs(Vec2(cell->Object().LocalPosition())) + cell->Object().Get<RectTransform>()->Size() / 2.f;
    EXPECT_LE(corner.x * shelf.Object().LocalScale().x, shelf.Size().x / 2.f + 10.f);
    EXPECT_LE(corner.y * shelf.Object().LocalScale().y, shelf.Size().y / 2.f + 10.f);
  }
}

TEST_F(RewardWindowsTest, TheBackKeyLetsABoxPlayOutAndThenBelongsToThePanelAgain) {
  HomeScreenMenu::Current().TurnArsenalToggleOn();
  RewardsManager::Instance().ShowRewards(RewardsManager::RewardPopupStyles::Roulette,
                                         {BoxOfCoins(BoxRewardType::LootBox)}, count, {});
  // The first press comes during the spin and the second while the prize list is open. Neither may
  // skip a window or reach the arsenal beneath.
  PressBack();
  RunFor(7.f);
  PressBack();
  Tap("NextButton");
  RunFor(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(UiManager::Instance().GetSubState(), SubMenuState::HomeScreenArsenalDressRoomComponent);

  // With both windows gone, the key closes the panel as usual.
  PressBack();
  EXPECT_EQ(UiManager::Instance().GetSubState(), SubMenuState::HomeScreenMainMenuComponent);
}

TEST_F(RewardWindowsTest, TheSmallGiftFliesOnceHoweverOftenItIsPressed) {
  const auto target = Ui("Target", Centre()).Spawn({.parent = PopUps().Object()})->Get<RectTransform>();
  const auto gift = Open<MessageRewardPopUpSmall>(Templates().MessageRewardPopUpSmall);
  gift->SetData(MessageRewardPopUpSmall::IconType::Booster, 3, target, Vec2(0.f), count, "For you");
  // Three presses within 0.09 seconds all fall into the first flight, so only one callback may
  // follow.
  for (int press = 0; press < 3; ++press) {
    gift->PositiveButton->onClick.Invoke();
    RunFor(0.03f);
  }
  EXPECT_EQ(calls, 0);
  RunFor(1.f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(gift);
}

TEST_F(RewardWindowsTest, ALootBoxListsNothingButWhatItGrants) {
  // Repeated many times, since one box says little about the others.
  for (int box = 0; box < 60; ++box) {
    Locate::Services().OpenLootBox([](const LootBoxResult& granted, const RewardList& shown) {
      const ItemRewardList listed = RewardsManager::Instance().ReturnFinalItemRewardList(shown);
      // Leaves only the callback, before the first entry of an empty list could be read; the loop
      // goes on.
      ASSERT_EQ(listed.size(), 1u);
      EXPECT_EQ(listed.front()->Amount, granted.Amount);
    });
  }
}

}  // namespace
}  // namespace driftshot
