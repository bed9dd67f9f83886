/*
 * Turns catalog items into trees of rewards and puts granted items into the boxes of such a tree.
 * ConvertCatalogItemToReward builds the tree from the item's custom data, class or bundle, fills
 * in missing texts and passes it to SetGrantedRewards. Members of a bundle are converted by the
 * same method but without grants, so boxes are filled only once the outer tree is complete. Grants
 * are removed from the caller's list as they are used.
 */
#include "data/backend/GameServiceApiImpl.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {
namespace {

/// How custom data begins when it spells out a whole reward, such as {"$type":"ItemReward","ID":"ROCKET",...}.
constexpr std::string_view kTypedRewardStart = "{\"$type";

// No value means that the class alone makes no reward, and MakeReward then looks for a bundle. A
// hull and its grant give the same kind of reward.
std::optional<ItemRewardType> RewardTypeOf(ItemClassType itemClass) {
  switch (itemClass) {
    case ItemClassType::Booster: return ItemRewardType::Booster;
    case ItemClassType::WeaponSkin: return ItemRewardType::WeaponSkin;
    case ItemClassType::CharacterSkin: return ItemRewardType::CharacterSkin;
    case ItemClassType::RaftSticker: return ItemRewardType::Sticker;
    case ItemClassType::Emoji: return ItemRewardType::Emoji;
    case ItemClassType::RaftHullGrant:
    case ItemClassType::RaftHull: return ItemRewardType::RaftHull;
    case ItemClassType::RaftPiece: return ItemRewardType::RaftPiece;
    default: return std::nullopt;
  }
}

// The booster boxes differ by a suffix, so BoosterBoxS, BoosterBoxM and BoosterBoxL all match by
// prefix. The other ids must match exactly, and an unknown one throws.
BoxRewardType BoxTypeOf(std::string_view tableId) {
  if (tableId == "LootBox") return BoxRewardType::LootBox;
  if (tableId.starts_with("BoosterBox")) return BoxRewardType::BoosterBox;
  if (tableId == "CharacterSkinBox") return BoxRewardType::SkinBox;
  if (tableId == "WeaponSkinBox") return BoxRewardType::WeaponBox;
  throw std::invalid_argument(fmt::format("box type {} is not defined", tableId));
}

// Every box and currency that is built here needs an entry in its details table; a missing one
// throws.
void ApplyDetails(BaseReward& reward, const std::vector<GeneralItemDetails>& table, std::string_view id) {
  const auto details = std::ranges::find(table, id, &GeneralItemDetails::Id);
  if (details == table.end()) throw std::out_of_range(fmt::format("{} has no name and picture", id));
  reward.ID = details->Id;
  reward.Name = details->DisplayName;
  reward.IconPath = details->IconPath;
}

std::shared_ptr<BoxReward> MakeBox(const IGameServiceApi& api, std::string_view tableId) {
  auto box = std::make_shared<BoxReward>(BoxTypeOf(tableId));
  ApplyDetails(*box, api.GetDropTableDetails(), tableId);
  return box;
}

std::shared_ptr<ItemReward> MakeCurrency(const IGameServiceApi& api, std::string_view name, int amount) {
  auto currency = std::make_shared<ItemReward>(CurrencyRewardType(name));
  currency->Amount = amount;
  ApplyDetails(*currency, api.GetCurrencyDetails(), name);
  return currency;
}

/// The reward of a catalog item, in that amount if it is a countable one.
std::shared_ptr<BaseReward> MakeSome(const IGameServiceApi& api, std::string_view itemId, int amount) {
  auto reward = api.ConvertCatalogItemToReward(itemId);
  // The cast gives null for a box, a bundle or a null reward, and these pass through without an
  // amount.
  if (auto* item = dynamic_cast<ItemReward*>(reward.get())) item->Amount = amount;
  return reward;
}

std::shared_ptr<BundleReward> MakeBundle(const IGameServiceApi& api, const Bundle& contents) {
  auto bundle = std::make_shared<BundleReward>();
  RewardList& members = bundle->InnerRewards;
  for (const std::string& tableId : contents.BundledResultTables) members.push_back(MakeBox(api, tableId));
  for (const auto& [name, amount] : contents.BundledVirtualCurrencies)
    members.push_back(MakeCurrency(api, name, amount));

  // Repeated ids become one reward with an amount: ROCKET, ROCKET, MINE gives ROCKET with 2 and
  // MINE with 1.
  OrderedMap<std::string, int> counts;
  for (const std::string& itemId : contents.BundledItems) ++counts[itemId];
  for (const auto& [itemId, count] : counts) {
    // An item that makes no reward comes back null and is left out of the bundle.
    if (auto member = MakeSome(api, itemId, count)) members.push_back(std::move(member));
  }
  return bundle;
}

/// Custom data also serves the item's wrapper, so a member that makes no sense for a reward is only skipped.
template <class Kind>
std::shared_ptr<Kind> WithCustomData(std::shared_ptr<Kind> reward, const LocalCatalogItem& item) {
  // Only JSON errors are swallowed; any other exception still reaches the caller.
  const auto leniently = [](const auto& read) {
    try {
      read();
    } catch (const JsonError& error) {
      GameManager::Log("Error on populating customData! Ignoring.\n{}", error.what());
    }
  };
  Json::Object members;
  // If the custom data cannot be read at all, the members stay empty and the reward is returned
  // unchanged.
  leniently([&] { members = item.ReadCustomData().Members(); });
  // Merged one member at a time, so that a bad one does not cost the reward the others.
  for (const auto& member : members) leniently([&] { MergeJson(Json::Object{member}, *reward); });
  return reward;
}

template <class Kind>
std::shared_ptr<Kind> ReadKind(const Json& json) {
  return FromJson<std::shared_ptr<Kind>>(json);
}

// The $type member decides which class to read. Nested rewards are read by recursion, since each
// carries a $type of its own.
std::shared_ptr<BaseReward> ReadTypedReward(const Json& json) {
  if (json.IsNull()) return nullptr;
  const std::string kind = json["$type"].AsString();
  if (kind == "ItemReward") return ReadKind<ItemReward>(json);
  if (kind == "BoxReward") {
    auto box = ReadKind<BoxReward>(json);
    // A null here leaves the box without contents, to be filled later by SetGrantedRewards.
    box->Reward = ReadTypedReward(json["Reward"]);
    return box;
  }
  if (kind == "BundleReward") {
    auto bundle = ReadKind<BundleReward>(json);
    for (const Json& member : json["InnerRewards"].Items()) {
      if (auto reward = ReadTypedReward(member)) bundle->InnerRewards.push_back(std::move(reward));
    }
    return bundle;
  }
  throw JsonError(fmt::format("\"{}\" is no kind of reward", kind));
}

// The first match wins: a spelled-out reward, then the class, then the bundle. The test for the
// first is on the raw text, so custom data with a space before $type is not taken for one. An item
// that fits none gives null.
std::shared_ptr<BaseReward> MakeReward(const IGameServiceApi& api, const CatalogItemWrapper& item) {
  if (item.CustomData.starts_with(kTypedRewardStart)) return ReadTypedReward(item.ReadCustomData());
  if (const auto type = RewardTypeOf(item.ItemClassType()))
    return WithCustomData(std::make_shared<ItemReward>(*type), item);
  if (item.Bundle) return WithCustomData(MakeBundle(api, *item.Bundle), item);
  return nullptr;
}

// Texts already set by custom data or a details table are kept. The item's own Icon is preferred
// to its ItemImageUrl.
void FillEmptyTexts(BaseReward& reward, const CatalogItemWrapper& item) {
  if (reward.IconPath.empty()) reward.IconPath = item.Icon.empty() ? item.ItemImageUrl : item.Icon;
  if (reward.ID.empty()) reward.ID = item.ItemId;
  if (reward.Name.empty()) reward.Name = item.DisplayName;
  if (reward.Description.empty()) reward.Description = item.Description;
}

ItemClassType ClassOf(const std::shared_ptr<ItemInstance>& grant) {
  return CatalogItemClasses::GetClassType(grant->ItemClass());
}

/// The classes that a kind of box is meant for, the best first.
std::vector<ItemClassType> ClassesFor(BoxRewardType box) {
  switch (box) {
    case BoxRewardType::SkinBox: return {ItemClassType::CharacterSkin};
    case BoxRewardType::WeaponBox: return {ItemClassType::WeaponSkin};
    case BoxRewardType::BoosterBox: return {ItemClassType::Booster};
    // A loot box looks for currency first and takes a booster only if there is none.
    default: return {ItemClassType::CurrenyBundle, ItemClassType::Booster};
  }
}

// The classes form the outer loop, so preference outweighs position: from a booster followed by a
// currency bundle, a loot box takes the currency.
ItemInstances::iterator PickGrant(BoxRewardType box, ItemInstances& grants) {
  for (const ItemClassType wanted : ClassesFor(box)) {
    if (const auto found = std::ranges::find(grants, wanted, ClassOf); found != grants.end()) return found;
  }
  // When no preferred class is there, the first grant of any class in ITEM_REWARD_TYPES will do.
  // The end iterator means that none fits.
  return std::ranges::find_first_of(grants, GameServiceApiImpl::ITEM_REWARD_TYPES, {}, ClassOf);
}

// 2 uses give the S box and 3 the M box; every other number, 0 and 1 included, gives L.
std::string_view BoosterBoxFor(int uses) {
  return uses == 2 ? "BoosterBoxS" : uses == 3 ? "BoosterBoxM" : "BoosterBoxL";
}

std::shared_ptr<BaseReward> ContentsOf(const IGameServiceApi& api, BoxRewardType box,
                                       const std::shared_ptr<ItemInstance>& grant) {
  const std::string& id = grant->ItemId();
  if (ClassOf(grant) == ItemClassType::CurrenyBundle) {
    // Such an id says what it is worth: "SC_250".
    const size_t gap = id.find('_');
    // For "SC_250" the gap is at 2, which gives "SC" and 250. Without an underscore, gap + 1 wraps
    // to 0 and std::stoi gets the whole id, so it throws unless the id starts with a number.
    return MakeCurrency(api, id.substr(0, gap), std::stoi(id.substr(gap + 1)));
  }

  // The amount is what this grant added and not the total the player now owns; with no value it is
  // 0.
  const int uses = grant->UsesIncrementedBy.value_or(0);
  auto contents = MakeSome(api, id, uses);
  if (box != BoxRewardType::LootBox) return contents;
  // In a loot box such an item comes inside a second box sized by its uses: 3 rockets arrive in a
  // BoosterBoxM.
  auto innerBox = MakeBox(api, BoosterBoxFor(uses));
  innerBox->Reward = std::move(contents);
  return innerBox;
}

}  // namespace

std::shared_ptr<BaseReward> GameServiceApiImpl::ConvertCatalogItemToReward(std::string_view itemId,
                                                                           ItemInstances* grants) const {
  const auto item = GetCatalogItemById(itemId);
  GameManager::Log("ConvertCatalogItemToReward: {}", itemId);
  auto reward = MakeReward(*this, *item);
  if (reward) FillEmptyTexts(*reward, *item);
  // The reward may be null here. SetGrantedRewards passes it through, since both of its casts then
  // give null.
  return SetGrantedRewards(std::move(reward), grants);
}

// Fills the boxes in place and returns the same pointer, so whoever shares the tree sees the
// change. Callers that need the original clone it first.
std::shared_ptr<BaseReward> GameServiceApiImpl::SetGrantedRewards(std::shared_ptr<BaseReward> reward,
                                                                  ItemInstances* grants) const {
  if (!grants) return reward;
  if (const auto* bundle = dynamic_cast<BundleReward*>(reward.get())) {
    // Members are filled in order from one shared list, so an earlier box has first choice of the
    // grants.
    for (const auto& member : bundle->InnerRewards) SetGrantedRewards(member, grants);
  } else if (auto* box = dynamic_cast<BoxReward*>(reward.get())) {
    const auto grant = PickGrant(box->Type, *grants);
    // With no fitting grant the box stays as it was, and the list is untouched.
    if (grant == grants->end()) return reward;
    box->Reward = ContentsOf(*this, box->Type, *grant);
    // Erased so that no other box gets the same grant, and only after ContentsOf, which reads the
    // grant through a reference into this list.
    grants->erase(grant);
  }
  return reward;
}

}  // namespace driftshot
