#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

struct BaseReward;

using RewardList = std::vector<std::shared_ptr<BaseReward>>;

/// The currencies are numbered differently here and in `CurrencyType`: convert by name, never by a cast.
enum class ItemRewardType { HC, SC, XP, SP, Booster, CharacterSkin, WeaponSkin, RaftPiece, RaftHull, Sticker, Emoji };
ENUM_NAMES(ItemRewardType, HC, SC, XP, SP, Booster, CharacterSkin, WeaponSkin, RaftPiece, RaftHull, Sticker, Emoji)

enum class BoxRewardType { LootBox, BoosterBox, SkinBox, WeaponBox };
ENUM_NAMES(BoxRewardType, LootBox, BoosterBox, SkinBox, WeaponBox)

/// The kind of reward that pays the currency of that name. Throws `std::invalid_argument` if none does.
ItemRewardType CurrencyRewardType(std::string_view currencyName);

/// What a reward window shows for one reward.
struct ItemDataPack {
  std::string ID;
  std::string DisplayName;
  Sprite Icon;
  int Amount = 0;
  std::shared_ptr<BaseReward> reward;
};

/// A node of a reward tree. Rewards are always held by `shared_ptr`, since the packs that show them point back.
struct BaseReward : std::enable_shared_from_this<BaseReward> {
  virtual ~BaseReward() = default;

  virtual ItemDataPack GetItemDataPack() = 0;
  virtual std::shared_ptr<BaseReward> Clone() const = 0;

  /// Copies the four texts.
  void CopyTo(BaseReward& target) const;

  /// A catalog item's id, a currency's name or a drop table's id.
  std::string ID;
  std::string Name;
  std::string Description;
  std::string IconPath;
  JSON_FIELDS(ID, Name, Description, IconPath)
};

/// An amount of one thing.
struct ItemReward final : BaseReward {
  static constexpr std::array CurrencyTypes{ItemRewardType::HC, ItemRewardType::SC, ItemRewardType::XP,
                                            ItemRewardType::SP};

  ItemReward() = default;
  explicit ItemReward(ItemRewardType type) : Type(type) {}

  ItemDataPack GetItemDataPack() override;
  std::shared_ptr<BaseReward> Clone() const override;
  bool IsCurrency() const;

  int Amount = 0;
  ItemRewardType Type = ItemRewardType::HC;
  JSON_FIELDS_AFTER(BaseReward, Amount, Type)
};

/// A box with another reward inside.
struct BoxReward final : BaseReward {
  BoxReward() = default;
  explicit BoxReward(BoxRewardType type, std::shared_ptr<BaseReward> contents = nullptr)
      : Reward(std::move(contents)), Type(type) {}

  ItemDataPack GetItemDataPack() override;

  /// The copy shares the contents.
  std::shared_ptr<BaseReward> Clone() const override;

  /// None until the box has been opened.
  std::shared_ptr<BaseReward> Reward;
  BoxRewardType Type = BoxRewardType::LootBox;
  JSON_FIELDS_AFTER(BaseReward, Type)
};

/// Several rewards given together.
struct BundleReward final : BaseReward {
  ItemDataPack GetItemDataPack() override;

  /// The copy has clones of the members.
  std::shared_ptr<BaseReward> Clone() const override;

  /// One pack for each distinct member, with items summed and boxes counted.
  std::vector<ItemDataPack> GetAggregatedItemDataPacks() const;

  RewardList InnerRewards;
};

}  // namespace driftshot
