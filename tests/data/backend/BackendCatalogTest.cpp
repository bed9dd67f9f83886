/*
 * Exercises the backend's catalog rules on small handmade catalogs: look-ups, unlocking and
 * sorting, turning items into reward trees, and the conditions of store offers. Add rebuilds the
 * backend's catalog and Own fills its inventory, after which a query is compared with a compact
 * text, from Shelf for lists and from Outline for rewards. The seeded player level and drop tables
 * decide several results, so changing them in the fixture changes what the tests mean.
 */
#include "data/backend/GameServiceApiImpl.hpp"
#include "data/catalog/DisplayUtils.hpp"
#include "data/catalog/StoreItem.hpp"
#include "data/player/PlayStatistics.hpp"
#include "engine/storage/JsonRecord.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

/// A backend of its own, with a catalog that each test writes.
class BackendCatalog : public EngineTest {
 protected:
  // Level 4 is the border that the skin requirements of 4 and 5 are set around. The three drop
  // tables are the box types that the backend knows; a bundle that names another one makes the
  // conversion throw.
  BackendCatalog() {
    m_Api.InitStatistics(std::make_shared<PlayStatistics>(PlayStatistics{.Level = 4}));
    m_Api.InitCurrencyDetails({{"SC", "Coins", "coin"}, {"HC", "Diamonds", "gem"}});
    m_Api.InitDropTableDetails({{"LootBox"}, {"WeaponSkinBox", "Weapon Box"}, {"BoosterBoxM"}});
  }

  // Hands over the whole catalog again after each item, so an item counts from the next query on.
  // Adding an id a second time replaces the first entry.
  void Add(LocalCatalogItem item) {
    m_Catalog[item.ItemId] = std::make_shared<CatalogItemWrapper>(item, nullptr);
    m_Api.InitCatalog(m_Catalog);
  }

  void Add(std::string id, std::string itemClass, CurrencyAmounts prices = {}, std::string customData = {}) {
    Add({.ItemId = id, .ItemClass = itemClass, .VirtualCurrencyPrices = prices, .CustomData = customData});
  }

  static std::shared_ptr<ItemInstance> Instance(std::string id, std::string itemClass, int uses = 1) {
    return std::make_shared<ItemInstance>(LocalCatalogItem{.ItemId = id, .ItemClass = itemClass}, uses);
  }

  // Adds straight to the backend's own list, without a purchase or a grant. The class stays empty,
  // since ownership is matched by id here.
  void Own(std::string id, int uses = 1) { m_Api.ReturnInventory().push_back(Instance(id, "", uses)); }

  /// The ids of a list, with a star on what is locked.
  static std::vector<std::string> Shelf(const auto& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->ItemId + (item->IsUnlocked ? "" : "*"));
    return ids;
  }

  /// A reward tree in one line: items as "id x amount", boxes as "id[...]", bundles as "(...)".
  static std::string Outline(const std::shared_ptr<BaseReward>& reward) {
    // Goes down the tree by recursion. A null reward fits neither cast and gives an empty text,
    // which is why a box without content reads "LootBox[]". Anything that is not an item, a box or
    // null has to be a bundle, or the reference cast below throws.
    if (const auto* item = dynamic_cast<ItemReward*>(reward.get())) {
      return fmt::format("{} {} x{}", EnumName(item->Type), item->ID, item->Amount);
    }
    if (const auto* box = dynamic_cast<BoxReward*>(reward.get()))
      return fmt::format("{}[{}]", box->ID, Outline(box->Reward));
    if (!reward) return "";
    std::vector<std::string> members;
    std::ranges::transform(dynamic_cast<BundleReward&>(*reward).InnerRewards, std::back_inserter(members), Outline);
    return fmt::format("({})", fmt::join(members, ", "));
  }

  CatalogItems m_Catalog;
  GameServiceApiImpl m_Api;
};

TEST_F(BackendCatalog, QueriesBeforeSeedingAndUnknownIdsThrow) {
  GameServiceApiImpl unseeded;
  EXPECT_THAT([&] { unseeded.GetWeaponList(); }, ThrowsMessage<std::exception>(StrEq("Please Login first!")));
  EXPECT_THAT([&] { unseeded.GetActualPlayerLevel(); }, ThrowsMessage<std::exception>(StrEq("Please login first!")));

  // Ids are matched with their case, so "rocket" does not find "ROCKET".
  Add("ROCKET", "BOOSTER");
  EXPECT_THAT([&] { m_Api.GetCatalogItemById("rocket"); },
              ThrowsMessage<std::exception>(StrEq("rocket Item NotExist in Catalog!")));
}

TEST_F(BackendCatalog, CustomDataFillsAKindAndAFaultLeavesTheRest) {
  // The class is written in lower case and still puts the item among the boosters. Damage comes
  // from the custom data, Mass keeps its default of 0.5, and the two prices come from different
  // places: 9 SC from the custom data, 50 HC from the price list.
  Add("A", "booster", {{"HC", 50}}, R"({"Damage": 70, "Icon": "a", "PriceInSC": 9})");
  const auto booster = m_Api.GetBoosterList().at(0);
  EXPECT_EQ(std::tie(booster->Damage, booster->Mass, booster->Icon), std::tuple(70, 0.5f, "a"));
  EXPECT_EQ(std::tie(booster->PriceInSC, booster->PriceInHC, booster->PriceInXP), std::tuple(9, 50, std::nullopt));

  // Unreadable custom data costs one logged error, while the price from the price list still
  // arrives.
  Add("B", "EMOJI", {{"SC", 5}}, "{broken");
  EXPECT_EQ(m_Api.GetCatalogItemById("B")->PriceInSC, 5);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BackendCatalog, BoostersNeedTheirGrantAndSortByCountThenPrice) {
  Add("UNGRANTED", "BOOSTER");
  Add("DEAR", "BOOSTER", {{"SC", 200}});
  Add("CHEAP", "BOOSTER", {{"SC", 100}});
  Add("PRICELESS", "BOOSTER");
  Add("STOCKED", "BOOSTER", {{"SC", 300}});
  for (const char* grant : {"DEAR_GRANT", "CHEAP_GRANT", "PRICELESS_GRANT", "STOCKED_GRANT"}) Own(grant);
  // Nine of them in stock without the grant: the item stays locked and goes last, so the lock
  // weighs more than the count.
  Own("UNGRANTED", 9);
  Own("STOCKED", 2);

  // STOCKED leads with its count of 2 although it is the dearest. The next three all have none, so
  // price decides, and a missing price goes before 100 and 200.
  EXPECT_THAT(Shelf(m_Api.GetBoosterList()), ElementsAre("STOCKED", "PRICELESS", "CHEAP", "DEAR", "UNGRANTED*"));
}

TEST_F(BackendCatalog, WeaponSkinsNeedTheirBallAndTheirLevel) {
  for (const char* ball : {"TENNISBALL", "ACIDBALL", "FIREBALL"}) Add(ball, "WEAPON");
  Own("TENNISBALL");
  Own("ACIDBALL");
  Add("TOO_EARLY", "WEAPON_SKIN", {}, R"({"WeaponId": "TENNISBALL", "LevelRequirement": 5})");
  Add("NO_SUCH_BALL", "WEAPON_SKIN", {}, R"({"WeaponId": "SNOWBALL"})");
  Add("BALL_NOT_OWNED", "WEAPON_SKIN", {}, R"({"WeaponId": "FIREBALL"})");
  Add("ACID", "WEAPON_SKIN", {}, R"({"WeaponId": "ACIDBALL"})");
  Add("TENNIS", "WEAPON_SKIN", {}, R"({"WeaponId": "TENNISBALL", "LevelRequirement": 4})");
  Add("PRICED", "WEAPON_SKIN", {{"SC", 1}}, R"({"WeaponId": "ACIDBALL"})");
  Add("USED_UP", "WEAPON_SKIN", {}, R"({"WeaponId": "ACIDBALL"})");
  // An entry with no uses left still counts as owning the skin and puts it first.
  Own("USED_UP", 0);

  // At level 4 a requirement of 4 is met and one of 5 is not. A skin is also locked if its ball is
  // not owned, as with FIREBALL, or is not in the catalog at all, as with SNOWBALL.
  EXPECT_THAT(Shelf(m_Api.GetWeaponSkins()),
              ElementsAre("USED_UP", "PRICED", "TENNIS", "ACID", "NO_SUCH_BALL*", "TOO_EARLY*", "BALL_NOT_OWNED*"));
}

TEST_F(BackendCatalog, ItemsBecomeRewardTrees) {
  Add("ROCKET", "BOOSTER");
  Add("DYNAMITE", "BOOSTER", {}, R"({"Amount": 5})");
  Add("TENNISBALL", "WEAPON");
  Add("GUN", "WEAPON_SKIN", {}, R"({"Type": "FIRE", "Amount": 1, "Icon": "gun"})");
  // Custom data with a "$type" describes the reward itself. The box has no ID of its own there and
  // takes that of the item.
  Add("TYPED", "SPECIALGIFT", {},
      R"({"$type":"BoxReward","Reward":{"$type":"ItemReward","ID":"SC","Type":"SC","Amount":7}})");
  // Tables come first in the tree, then currencies, then items. ROCKET is listed twice and becomes
  // x2, DYNAMITE counts once here in spite of its own Amount of 5, and TENNISBALL disappears
  // because a weapon gives no reward.
  Add({.ItemId = "PACK",
       .Bundle = Bundle{{"ROCKET", "TENNISBALL", "DYNAMITE", "ROCKET"}, {"LootBox"}, {{"HC", 3}, {"SC", 40}}}});
  Add({.ItemId = "ODD_BOX", .Bundle = Bundle{.BundledResultTables = {"HatBox"}}});

  const std::pair<const char*, const char*> kTrees[] = {
      {"DYNAMITE", "Booster DYNAMITE x5"},
      {"TENNISBALL", ""},
      {"GUN", "WeaponSkin GUN x1"},
      {"TYPED", "TYPED[SC SC x7]"},
      {"PACK", "(LootBox[], HC HC x3, SC SC x40, Booster ROCKET x2, Booster DYNAMITE x1)"},
  };
  for (const auto& [id, tree] : kTrees) EXPECT_EQ(Outline(m_Api.ConvertCatalogItemToReward(id)), tree);
  EXPECT_EQ(m_Api.ConvertCatalogItemToReward("GUN")->IconPath, "gun");
  EXPECT_THAT([&] { m_Api.ConvertCatalogItemToReward("ODD_BOX"); },
              ThrowsMessage<std::exception>(StrEq("box type HatBox is not defined")));
}

TEST_F(BackendCatalog, EachBoxTakesTheGrantOfItsKind) {
  Add("ROCKET", "BOOSTER");
  Add("GUN", "WEAPON_SKIN");
  Add({.ItemId = "BOXES", .Bundle = Bundle{.BundledResultTables = {"WeaponSkinBox", "LootBox", "LootBox", "LootBox"}}});
  ItemInstances grants{Instance("ROCKET", "BOOSTER"), Instance("Day1", "DAILY_BONUS"),
                       Instance("HC_20", "CURRENCY_BUNDLE"), Instance("GUN", "WEAPON_SKIN")};
  // The amount of a granted item is read from this field and not from the remaining uses: ROCKET
  // shows x3, while GUN, where it is not set, shows x0.
  grants.front()->UsesIncrementedBy = 3;

  // The skin box takes the skin. The first loot box takes the currency, 20 by the end of its id,
  // although the booster stands earlier in the list; the second takes the booster inside a
  // BoosterBoxM, and the third finds nothing left.
  EXPECT_EQ(
      Outline(m_Api.ConvertCatalogItemToReward("BOXES", &grants)),
      "(WeaponSkinBox[WeaponSkin GUN x0], LootBox[HC HC x20], LootBox[BoosterBoxM[Booster ROCKET x3]], LootBox[])");
  // Used grants are removed from the caller's list, and one that fits no box stays in it.
  ASSERT_EQ(grants.size(), 1u);
  EXPECT_EQ(grants.front()->ItemId(), "Day1");
}

TEST_F(BackendCatalog, ABundleSumsItsItemsAndCountsItsBoxes) {
  BundleReward bundle;
  for (const int amount : {2, 3}) {
    bundle.InnerRewards.push_back(
        Reward{.ItemId = "HC", .Type = RewardType::Currency, .CurrencyType = CurrencyType::HC, .Amount = amount}
            .ToBaseReward());
    bundle.InnerRewards.push_back(Reward{.ItemId = "LootBox", .Type = RewardType::Lootbox}.ToBaseReward());
  }
  // Equal members merge into one pack. The HC pack keeps the reward of its first member, x2, and
  // carries the sum 2 + 3 = 5 beside it; the boxes, which set no amount, are counted.
  const auto packs = bundle.GetAggregatedItemDataPacks();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(Outline(packs[0].reward), "HC HC x2");
  EXPECT_EQ(std::pair(packs[0].Amount, packs[1].Amount), std::pair(5, 2));
}

TEST_F(BackendCatalog, AnOfferShowsOnlyWhileAllItsConditionsHold) {
  using Days = std::vector<std::string>;
  Add("OWNED", "HC_STORE");
  Own("OWNED");
  const DateTime saturday = *ParseDateTime("2026-03-14 12:00:00");
  const StoreVisit visit{m_Api.ReturnInventory(), "1.2", "Linux", saturday, saturday};

  // Owning an item does not hide its offer by itself, only together with IsOneTime below. The
  // second offer sets both version limits to the visitor's version, so the limits are inclusive.
  const StoreItem kShown[] = {{.Item = m_Catalog.at("OWNED")},
                              {.Prerequisites = {"OWNED"},
                               .SpecialDayOfWeeks = Days{"Saturday"},
                               .MinAppVersion = "1.2",
                               .MaxAppVersion = "1.2",
                               .Platform = "Linux"}};
  // Each entry breaks one condition. An offer that starts or ends at the very moment of the visit
  // is hidden, and one missing prerequisite out of two is enough.
  const StoreItem kHidden[] = {{.Item = m_Catalog.at("OWNED"), .IsOneTime = true},
                               {.SpecialOfferStartTime = saturday},
                               {.SpecialOfferEndTime = saturday},
                               {.Prerequisites = {"OWNED", "OTHER"}},
                               {.SpecialDayOfWeeks = Days{"Sunday"}},
                               {.MinAppVersion = "1.3"},
                               {.MaxAppVersion = "1.1"},
                               {.Platform = "Phone"}};
  // The pointer difference prints the index of the offer that failed.
  for (const StoreItem& offer : kShown) EXPECT_TRUE(offer.IsOfferedOn(visit)) << &offer - kShown;
  for (const StoreItem& offer : kHidden) EXPECT_FALSE(offer.IsOfferedOn(visit)) << &offer - kHidden;
}

TEST(DisplayUtils, NamesBecomeWords) {
  // The name is split once, after its first word; "X2" stays attached.
  EXPECT_EQ(DisplayUtils::DisplayName(WeaponAbility::RaftDamageX2), "Raft DamageX2");
  EXPECT_EQ(DisplayUtils::DisplayName(WeaponAbility::MachineGun, false), "MachineGun");
  EXPECT_EQ(DisplayUtils::DisplayName(CurrencyType::HC), "Diamonds");
}

}  // namespace
}  // namespace driftshot
