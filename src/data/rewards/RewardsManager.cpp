/*
 * Draws random items from the catalog's drop tables, puts them in boxes, and flattens reward trees
 * into plain lists. OpenRandomBox draws an item id, lists what it grants, converts it to a reward
 * and chooses a box by the item's class; GenerateRewardsFromID goes through it for the boxes of a
 * bundle. Flattening fills three member lists which the popups also read, so a result has to be
 * used or copied before the next tree is flattened.
 */
#include "data/rewards/RewardsManager.hpp"

#include <algorithm>
#include <stdexcept>

#include "data/Locate.hpp"
#include "data/backend/GameServiceApiImpl.hpp"
#include "data/catalog/LocalCatalog.hpp"
#include "data/saves/DataController.hpp"
#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

using DropType = GameTools::DropType;

const Node& DrawFromTable(std::string_view tableId) {
  const std::vector<DropTable>& tables = Locate::Data().CatalogData().BoxTables();
  const auto table = std::ranges::find(tables, tableId, &DropTable::TableId);
  // A missing table and an empty one both end as a null node, so one check covers them. The node
  // that is returned still belongs to the catalog.
  const Node* node = table == tables.end() ? nullptr : GameTools::GetRandomElement(table->Nodes);
  if (!node) throw std::out_of_range(fmt::format("The drop table \"{}\" is missing or empty", tableId));
  return *node;
}

/// A table may lead on to one other table, but no further.
const std::string& DrawItemId(DropType drop) {
  const Node& node = DrawFromTable(EnumName(drop));
  // The second draw's ResultItem is taken as an item id whatever its ResultItemType says.
  return node.ResultItemType == "TableId" ? DrawFromTable(node.ResultItem).ResultItem : node.ResultItem;
}

ItemInstances GrantsOf(const CatalogItemWrapper& item) {
  ItemInstances grants;
  // An item without a bundle is treated as a bundle of itself. An id that is listed twice gives
  // two separate instances with one use each.
  for (const std::string& id : item.Bundle ? item.Bundle->BundledItems : std::vector{item.ItemId}) {
    grants.push_back(std::make_shared<ItemInstance>(*GameServiceApiImpl::Instance().GetCatalogItemById(id), 1));
  }
  return grants;
}

std::shared_ptr<BaseReward> BoxAround(DropType drop, const CatalogItemWrapper& item,
                                      std::shared_ptr<BaseReward> contents) {
  switch (item.ItemClassType()) {
    case ItemClassType::WeaponSkin:
    case ItemClassType::CharacterSkin: return RewardsManager::GenerateBox(drop, item, std::move(contents));
    case ItemClassType::BoosterBundle:
    case ItemClassType::BoosterBox:
    case ItemClassType::CurrenyBundle: return RewardsManager::GenerateLootBox(drop, item, std::move(contents));
    default: return nullptr;
  }
}

}  // namespace

OpenedBox RewardsManager::OpenRandomBox(DropType DropItem, bool showPopuUP) {
  const IGameServiceApi& backend = GameServiceApiImpl::Instance();
  const DropType drop = DropItem == DropType::Unknown ? DropType::LootBox : DropItem;
  const auto item = backend.GetCatalogItemById(DrawItemId(drop));

  OpenedBox opened{.grants = GrantsOf(*item)};
  // An item class that has no box leaves topRewards empty and shows nothing, but the grants are
  // still answered, so a caller must not take empty topRewards for an empty draw.
  if (auto box = BoxAround(drop, *item, backend.ConvertCatalogItemToReward(item->ItemId, &opened.grants))) {
    opened.topRewards = {std::move(box)};
    if (showPopuUP) ShowRewards(RewardPopupStyles::Roulette, opened.topRewards, {}, {});
  }
  return opened;
}

RewardList RewardsManager::GenerateRewardsFromID(std::string_view itemID) {
  const auto reward = GameServiceApiImpl::Instance().ConvertCatalogItemToReward(itemID);
  Log::Info("WorldReward: {}", itemID);
  const auto bundle = std::dynamic_pointer_cast<BundleReward>(reward);
  // Anything but a bundle is answered as it is, even a box, which stays unopened.
  if (!bundle) return {reward};

  RewardList rewards;
  for (const auto& member : bundle->InnerRewards) {
    if (std::dynamic_pointer_cast<BoxReward>(member)) {
      // A box in a bundle carries the name of its drop type as its ID; any other ID makes value()
      // throw. The draw's grants are dropped here, so the prize is found only inside the boxes
      // that are answered.
      std::ranges::copy(OpenRandomBox(ParseEnum<DropType>(member->ID).value(), false).topRewards,
                        std::back_inserter(rewards));
    } else {
      rewards.push_back(member);
    }
  }
  return rewards;
}

std::shared_ptr<BoxReward> RewardsManager::GenerateBox(DropType, const CatalogItemWrapper& bandleFromCatalog,
                                                       std::shared_ptr<BaseReward> rewardItem) {
  return std::make_shared<BoxReward>(GetBoxTypeFromClass(bandleFromCatalog.ItemClassType()), std::move(rewardItem));
}

std::shared_ptr<BaseReward> RewardsManager::GenerateLootBox(DropType ID, const CatalogItemWrapper& bandleFromCatalog,
                                                            std::shared_ptr<BaseReward> rewardItem) {
  const std::vector<GeneralItemDetails>& allDetails = GameServiceApiImpl::Instance().GetDropTableDetails();
  const auto details = std::ranges::find(allDetails, EnumName(ID), &GeneralItemDetails::Id);
  if (details == allDetails.end())
    throw std::out_of_range(fmt::format("The drop table \"{}\" has no details", EnumName(ID)));

  const BoxRewardType kind = GetTypeFromDrop(ID);
  const auto box = std::make_shared<BoxReward>(kind, std::move(rewardItem));
  box->ID = bandleFromCatalog.ItemId;
  box->Name = EnumName(kind);
  box->IconPath = details->IconPath;
  if (bandleFromCatalog.ItemClassType() == ItemClassType::CurrenyBundle) return box;
  // The outer box has only a kind and its contents, while the texts stay on the inner one.
  // Flattening lists the outer box first and then the inner, which makes two roulettes for one
  // prize.
  return std::make_shared<BoxReward>(kind, box);
}

BoxRewardType RewardsManager::GetBoxTypeFromClass(ItemClassType type) {
  if (type == ItemClassType::WeaponSkin) return BoxRewardType::WeaponBox;
  return type == ItemClassType::CharacterSkin ? BoxRewardType::SkinBox : BoxRewardType::BoosterBox;
}

BoxRewardType RewardsManager::GetTypeFromDrop(DropType type) {
  // Every drop that is not for skins counts as a booster box, LootBox included.
  if (type == DropType::WeaponSkinBox) return BoxRewardType::WeaponBox;
  return type == DropType::CharacterSkinBox ? BoxRewardType::SkinBox : BoxRewardType::BoosterBox;
}

void RewardsManager::InitialiazeRewardLists(const RewardList& topRewardList) {
  m_FinalItemRewardList.clear();
  m_FinalBoxRewardList.clear();
  m_FinalBundleRewardList.clear();
  for (const auto& reward : topRewardList) PopulateFinalRewardLists(reward);
}

// Walks the tree depth first and lists a parent before what it holds. A bundle of 50 SC and a
// double box around a booster gives one bundle, two boxes and two items. A box without contents
// fails the last cast too and so lands in no list, as does a null reward.
void RewardsManager::PopulateFinalRewardLists(const std::shared_ptr<BaseReward>& reward) {
  if (const auto bundle = std::dynamic_pointer_cast<BundleReward>(reward)) {
    m_FinalBundleRewardList.push_back(bundle);
    for (const auto& member : bundle->InnerRewards) PopulateFinalRewardLists(member);
  } else if (const auto box = std::dynamic_pointer_cast<BoxReward>(reward); box && box->Reward) {
    m_FinalBoxRewardList.push_back(box);
    PopulateFinalRewardLists(box->Reward);
  } else if (const auto item = std::dynamic_pointer_cast<ItemReward>(reward)) {
    m_FinalItemRewardList.push_back(item);
  }
}

ItemRewardList RewardsManager::ReturnFinalItemRewardList(const RewardList& rewards) {
  // The list is answered as a copy, so it outlives the next flattening.
  InitialiazeRewardLists(rewards);
  return m_FinalItemRewardList;
}

BundleRewardList RewardsManager::ReturnFinalBundleRewardList(const RewardList& rewards) {
  InitialiazeRewardLists(rewards);
  return m_FinalBundleRewardList;
}

}  // namespace driftshot
