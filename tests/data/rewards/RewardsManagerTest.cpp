/*
 * Shows rewards in real pop-up windows and leaves them as a player would, by invoking their
 * buttons or exit actions. The newest window is taken from the pop-up manager's list, checked and
 * closed, which brings up the next one. A counter in the fixture records how often the caller's
 * exit action has run. Boxes may be nested, and opening one is tested apart from granting what is
 * in it.
 */
#include "data/rewards/RewardsManager.hpp"

#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "data/design/TemplateList.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "engine/ui/Ui.hpp"
#include "scenes/templates/Templates.hpp"
#include "support/GameDataTest.hpp"
#include "windows/rewards/MessageChestAnimation.hpp"
#include "windows/rewards/MessageRandomRoullete.hpp"
#include "windows/rewards/MessageRewardedItem.hpp"
#include "windows/rewards/PackItemDataCell.hpp"

namespace driftshot {
namespace {

using namespace std::chrono_literals;
using enum GameTools::DropType;
using enum RewardsManager::RewardPopupStyles;

class RewardsManagerTest : public GameDataTest {
 protected:
  RewardsManagerTest() {
    const auto templates = std::make_shared<TemplateList>();
    AddRewardTemplates(*templates);
    // The templates are in place before the object that carries the pop-up manager is spawned.
    GameManager::Instance().Templates = templates;
    Ui("PopUps").With<PopUpManager>().With<WaitTransactionController>().Spawn();
  }

  static RewardsManager& Rewards() { return RewardsManager::Instance(); }

  template <class Window>
  static Ref<Window> Newest() {
    // back() needs a list that is not empty, so a pop-up must have been shown before this is
    // called.
    return PopUpManager::Instance().poolList.back().As<Window>();
  }

  // The number of coins doubles as a mark by which a test can tell one bundle from another.
  static std::shared_ptr<BundleReward> BundleOf(int coins) {
    const auto item = std::make_shared<ItemReward>(ItemRewardType::SC);
    item->Amount = coins;
    const auto bundle = std::make_shared<BundleReward>();
    bundle->InnerRewards = {item};
    return bundle;
  }

  int exits = 0;
  // Captures the fixture, so it may be used only while the test is running.
  Action onExit = [this] { ++exits; };
};

TEST_F(RewardsManagerTest, ABoosterPrizeComesInTwoBoxesAndASkinInOneWithNothingGranted) {
  const auto outer = std::dynamic_pointer_cast<BoxReward>(Rewards().OpenRandomBox(BoosterBoxM, false).topRewards.at(0));
  EXPECT_EQ(dynamic_cast<BoxReward&>(*outer->Reward).Name, "BoosterBox");

  const OpenedBox skin = Rewards().OpenRandomBox(CharacterSkinBox, false);
  const auto& box = dynamic_cast<BoxReward&>(*skin.topRewards.at(0));
  EXPECT_EQ(box.Type, BoxRewardType::SkinBox);
  // The prize on show is the one listed in grants, yet the player owns none of it: opening with
  // false only reports what would be given.
  EXPECT_EQ(box.Reward->ID, skin.grants.at(0)->ItemId());
  EXPECT_EQ(Owned(box.Reward->ID), 0);
}

TEST_F(RewardsManagerTest, EachFullBoxSpinsOuterFirstAndThenTheItemsAreListed) {
  const auto inner = std::make_shared<BoxReward>(BoxRewardType::BoosterBox, BundleOf(5));
  const auto outer = std::make_shared<BoxReward>(BoxRewardType::LootBox, inner);
  // The empty box and the null entry get no window, so the first roulette is already that of the
  // outer box.
  Rewards().ShowRewards(Roulette, {std::make_shared<BoxReward>(), outer, nullptr}, onExit, [] {});
  for (const auto& box : {outer, inner}) {
    EXPECT_EQ(Newest<MessageRandomRoullete>()->m_BoxReward, box);
    // Leaving the outer box's roulette opens the inner one's, and leaving that opens the list of
    // items. The caller's exit runs only when the list is left, once for the whole chain.
    Newest<MessageRandomRoullete>()->m_ExitRewardAction();
  }
  EXPECT_EQ(Newest<PopUp>()->Object().GetInChildren<PackItemDataCell>()->ItemAmount->Text(), "x5");
  EXPECT_TRUE(Newest<MessageRewardedItem>()->ClaimX2Button->Object().ActiveSelf());
  Newest<MessageRewardedItem>()->NextButton->onClick.Invoke();
  EXPECT_EQ(exits, 1);

  Rewards().ShowNormalRewardPopUp(ItemRewardList{});
  EXPECT_FALSE(Newest<MessageRewardedItem>()->ClaimX2Button->Object().ActiveSelf()) << "Doubling is offered once";
}

TEST_F(RewardsManagerTest, EachBundleGetsAChestAndAnExit) {
  // Here the exit runs once for each bundle, unlike the single exit of the roulette chain.
  Rewards().ShowRewards(Chest, {BundleOf(1), BundleOf(2)}, onExit, {});
  for (const int coins : {1, 2}) {
    EXPECT_EQ(Newest<MessageChestAnimation>()->m_ItemDataPackList.at(0).Amount, coins);
    Newest<MessageChestAnimation>()->NextButton->onClick.Invoke();
  }
  EXPECT_EQ(exits, 2);
}

TEST_F(RewardsManagerTest, TheLeaguesPrizeAndItsNewWindowAreSavedTogetherOnLeavingThePopUp) {
  WallClock::Set(WallClock::Now() + 30h);
  LeaderboardManager::Instance().Claim({BundleOf(50)}, onExit);
  // Nothing is paid while the pop-up is open; the coins come with the button below.
  EXPECT_EQ(Player().SC(), 0);
  Newest<MessageRewardedItem>()->NextButton->onClick.Invoke();
  EXPECT_EQ(exits, 1);

  Restart(1h);
  EXPECT_EQ(Player().SC(), 50);
  // An hour after the claim more than 22 hours remain, so the new window was stored along with the
  // coins.
  EXPECT_GT(LeaderboardManager::Instance().ReturnLeaderboardRemainingTime(), 22h);
}

}  // namespace
}  // namespace driftshot
