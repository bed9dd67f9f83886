#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/ActionQueue.hpp"
#include "core/singletons/Singleton.hpp"
#include "core/tools/GameTools.hpp"
#include "data/catalog/CatalogItemWrapper.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/base/Event.hpp"

namespace driftshot {

using ItemRewardList = std::vector<std::shared_ptr<ItemReward>>;
using BundleRewardList = std::vector<std::shared_ptr<BundleReward>>;

/// What came out of a box.
struct OpenedBox {
  /// The prize inside the boxes that are shown around it. Empty for a kind of item that no box can show.
  RewardList topRewards;
  /// What the prize consists of.
  ItemInstances grants;
};

/// Opens random boxes, and shows rewards. It never grants anything: that is the caller's to do.
class RewardsManager : public Singleton<RewardsManager> {
 public:
  enum class RewardPopupStyles {
    /// The list of items.
    Normal,
    /// A roulette for each box, and then the list.
    Roulette,
    /// A chest for each bundle.
    Chest,
  };

  // Opening boxes

  OpenedBox OpenRandomBox(GameTools::DropType DropItem, bool showPopuUP);
  /// The rewards of a catalog item, with each box in its bundle opened.
  RewardList GenerateRewardsFromID(std::string_view itemID);
  /// A skin's box.
  static std::shared_ptr<BoxReward> GenerateBox(GameTools::DropType ID, const CatalogItemWrapper& bandleFromCatalog,
                                                std::shared_ptr<BaseReward> rewardItem);
  /// A bundle's box. Anything but currency is wrapped in a second one, and so gets a second spin.
  static std::shared_ptr<BaseReward> GenerateLootBox(GameTools::DropType ID,
                                                     const CatalogItemWrapper& bandleFromCatalog,
                                                     std::shared_ptr<BaseReward> rewardItem);
  static BoxRewardType GetBoxTypeFromClass(ItemClassType type);
  static BoxRewardType GetTypeFromDrop(GameTools::DropType type);

  // Flattening reward trees; each of these replaces the lists of the last

  void InitialiazeRewardLists(const RewardList& topRewardList);
  void ClaimLootboxRewards(const RewardList& rewards) { InitialiazeRewardLists(rewards); }
  ItemRewardList ReturnFinalItemRewardList(const RewardList& rewards);
  BundleRewardList ReturnFinalBundleRewardList(const RewardList& rewards);

  template <class Kind>
  static std::vector<ItemDataPack> ReturnItemDataPackList(const std::vector<std::shared_ptr<Kind>>& rewards) {
    std::vector<ItemDataPack> packs;
    for (const auto& reward : rewards) packs.push_back(reward->GetItemDataPack());
    return packs;
  }
  static std::vector<ItemDataPack> ReturnItemDataPackList(const BundleReward& bundle) {
    return ReturnItemDataPackList(bundle.InnerRewards);
  }

  // Showing rewards

  /// Either action may be empty. The exit action runs when the player leaves the list, or each chest.
  void ShowRewards(RewardPopupStyles popupStyle, const RewardList& baseRewardList, Action exitRewardAction,
                   Action claimX2Action);
  void SetupActions(Action exitRewardAction, Action claimX2Action);
  void ShowNormalRewardPopUp(const ItemRewardList& items);
  void ShowNormalRewardPopUp(const std::shared_ptr<ItemReward>& item);
  void ShowChestPopUp(const BundleReward& bundle);
  void ShowChestPopUp(const ItemRewardList& items);
  void ShowPopUpRoullete(const std::shared_ptr<BoxReward>& box);
  /// Opens the next popup of the running sequence, if there is one.
  void DequeueNext() { m_RewardQue.RunNext(); }

 private:
  void PopulateFinalRewardLists(const std::shared_ptr<BaseReward>& reward);
  void BeginRouletteSequence();
  void BeginChestSequence();

  Action m_ExitRewardAction;
  /// Offered by the next list of items only.
  Action m_ClaimX2Action;
  ItemRewardList m_FinalItemRewardList;
  std::vector<std::shared_ptr<BoxReward>> m_FinalBoxRewardList;
  BundleRewardList m_FinalBundleRewardList;
  ActionQueue m_RewardQue;
};

}  // namespace driftshot
