/*
 * Cross-checks the shipped design tables through the same services the game uses, so a bad row
 * shows up here and not in play. Catalogue items, drop tables, missions, opponents, rafts and
 * levels refer to each other by string id, and the tests follow those references. Rewards are
 * resolved through RewardsManager, and the last test plays out a simulated economy. Loops name the
 * current row with SCOPED_TRACE or a streamed id, since a bare failure would not tell which row is
 * wrong.
 */
#include <cstring>
#include <set>

#include "core/tools/GameTools.hpp"
#include "data/catalog/LocalCatalog.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/design/AI_PremadeRafts.hpp"
#include "data/design/BasicEconomy.hpp"
#include "data/league/LeaderboardData.hpp"
#include "data/missions/Mission.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "data/tables/CallCenter.hpp"
#include "data/tables/DesignTable.hpp"
#include "data/tables/LocalUsers.hpp"
#include "engine/resources/Resources.hpp"
#include "support/GameDataTest.hpp"

namespace driftshot {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

/// The tables under assets/data, as a new player's game has loaded them.
class ShippedTables : public GameDataTest {
 protected:
  static IGameServiceApi& Api() { return GameServiceController::api(); }
  static const LocalCatalog& Catalog() { return Data().CatalogData(); }
  static const CallCenter& Tables() { return Data().CallCenter(); }

  static ItemClassType ClassOf(const std::string& id) { return Api().GetCatalogItemById(id)->ItemClassType(); }

  // Resolves the rewards to their final prizes and requires at least one, each with a positive
  // amount. The equality works both ways: a currency under another ID fails, and so does a plain
  // item called SC or HC.
  static void ExpectWorthWinning(const RewardList& rewards) {
    const auto prizes = RewardsManager::Instance().ReturnFinalItemRewardList(rewards);
    EXPECT_FALSE(prizes.empty());
    for (const auto& prize : prizes) {
      EXPECT_GT(prize->Amount, 0) << prize->ID;
      EXPECT_EQ(prize->IsCurrency(), prize->ID == "SC" || prize->ID == "HC") << prize->ID;
    }
  }
};

TEST_F(ShippedTables, EveryIdIsUniqueAndEveryBundleHoldsRealThings) {
  // A repeated id would take one place in the lookup by id but two in the list, so the sizes would
  // differ.
  EXPECT_EQ(Catalog().CatalogDataWrapped.size(), Catalog().Catalog().size());
  for (const auto& [id, item] : Catalog().CatalogDataWrapped) {
    EXPECT_NE(item->ItemClassType(), ItemClassType::Unknown) << id;
    EXPECT_FALSE(item->DisplayName.empty()) << id;
    // The last level is the highest because levels ascend without gaps, which
    // LevelsWorldsAndDaysRunWithoutGaps checks.
    EXPECT_LE(item->LevelRequirement, Api().GetAllPlayerLevels().back().Level) << id;
    if (item->Bundle) ExpectWorthWinning(RewardsManager::Instance().GenerateRewardsFromID(id));
  }
}

// Walks through every node of every table, because random draws could miss a rare one that is
// broken.
TEST_F(ShippedTables, EveryBoxOpensWhateverIsDrawn) {
  const std::vector<DropTable>& tables = Catalog().BoxTables();
  for (const DropTable& table : tables) {
    for (const Node& node : table.Nodes) {
      SCOPED_TRACE(table.TableId + ": " + node.ResultItem);
      EXPECT_GT(node.Weight, 0);
      // A node names either another table or a catalogue item. The target table's own nodes need
      // no check here, as the outer loop visits that table too.
      if (node.ResultItemType == "TableId") {
        const auto next = std::ranges::find(tables, node.ResultItem, &DropTable::TableId);
        ASSERT_NE(next, tables.end());
        // A nested table may hold items only. With a chain A to B to C, opening A would stop at B
        // and find a table id where an item is expected.
        EXPECT_EQ(std::ranges::count(next->Nodes, "TableId", &Node::ResultItemType), 0) << "only one hop is followed";
        continue;
      }
      using enum ItemClassType;
      EXPECT_THAT(ClassOf(node.ResultItem), AnyOf(CurrenyBundle, BoosterBundle, BoosterBox, CharacterSkin, WeaponSkin));
      // Wraps the one converted item in a list, the form in which the reward manager takes it.
      const RewardList prize{Api().ConvertCatalogItemToReward(node.ResultItem)};
      ExpectWorthWinning(prize);
      EXPECT_EQ(RewardsManager::Instance().ReturnFinalItemRewardList(prize).size(), 1u) << "only the first is granted";
    }
  }

  // Beyond the static walk, opens one box of each drop type to exercise the actual draw.
  for (const auto& [drop, name] : kEnumTable<GameTools::DropType>) {
    SCOPED_TRACE(name);
    ExpectWorthWinning(RewardsManager::Instance().OpenRandomBox(drop, false).topRewards);
  }
}

TEST_F(ShippedTables, TheArsenalCanSellAndShowEverything) {
  for (const auto& skin : Api().GetWeaponSkins()) {
    SCOPED_TRACE(skin->ItemId);
    ASSERT_TRUE(skin->Weapon);
    // The type is derived from the id text, so the skin's id and its weapon's id must both lead to
    // the stored type.
    EXPECT_EQ(skin->Type, GameServiceController::ReturnWeaponType(skin->ItemId));
    EXPECT_EQ(skin->Type, GameServiceController::ReturnWeaponType(skin->WeaponId));
    // Indexed by the numeric weapon type: a skin of type 2 needs "acid" in its icon path. The
    // array has five entries, so a new weapon type needs one here as well.
    EXPECT_THAT(skin->Icon,
                HasSubstr(std::array{"", "tennis", "acid", "fire", "cannon"}[static_cast<int>(skin->Type)]));
  }
  for (const auto& skin : Api().GetCharacterSkins()) {
    EXPECT_TRUE(skin->ShowInArsenal) << skin->ItemId;
    EXPECT_THAT(skin->Type, AnyOf("Baby", "Standard", "Woman", "Big"));
    // The pattern must match the whole path, so the last segment may hold lowercase letters only.
    EXPECT_THAT(skin->Icon, testing::MatchesRegex(".*Character.*/[a-z]+"));
  }
  for (const auto& booster : Api().GetBoosterList()) {
    EXPECT_TRUE(booster->IsUnlocked) << booster->ItemId;
    EXPECT_GT(booster->PriceInSC, 0) << booster->ItemId;
  }
}

TEST_F(ShippedTables, TheRaftBuilderCanSellEverythingForCoins) {
  for (const auto& [material, name] : kEnumTable<RaftPieceMaterial>) {
    // Each material must offer one piece for every shape and, below, one hull for every grid size.
    EXPECT_EQ(Services().GetRaftPieces(material).size(), kPieceShapes.size()) << name;
    EXPECT_EQ(Services().GetRaftHulls(material).size(), kHullGrids.size()) << name;
  }
  for (const auto itemClass : {ItemClassType::RaftPiece, ItemClassType::RaftHull, ItemClassType::RaftSticker}) {
    for (const auto& item : Api().GetCatalogItemsByClass(itemClass)) {
      // An item with no inventory entry can only be bought, so it needs a price in coins.
      EXPECT_TRUE(item->InventoryItem || item->PriceInSC > 0) << item->ItemId;
    }
  }
  for (const auto& hull : Api().GetRaftHulls()) {
    // Swaps the prefix and keeps the rest: RAFT_HULL_WOOD_S leaves _WOOD_S and becomes
    // RAFT_HULL_GRANT_WOOD_S.
    const auto grant = Api().GetCatalogItemById("RAFT_HULL_GRANT" + hull->ItemId.substr(std::strlen("RAFT_HULL")));
    EXPECT_EQ(hull->LevelRequirement, grant->LevelRequirement) << "the shop shows one level and asks for another";
  }
}

TEST_F(ShippedTables, EveryPictureExists) {
  // A set, since many rows share an icon and each path needs looking up just once.
  std::set<std::string> paths;
  for (const auto& [id, item] : Catalog().CatalogDataWrapped) paths.insert(item->Icon);
  for (const auto& details : Api().GetDropTableDetails()) paths.insert(details.IconPath);
  for (const auto& details : Api().GetCurrencyDetails()) paths.insert(details.IconPath);
  for (const PlayerLevel& level : Api().GetAllPlayerLevels()) paths.insert(level.Icon);
  for (const MissionData& mission : Tables().GetMissionsData()) paths.insert(mission.Reward.Icon);

  // Removes the paths that resolve to a sprite, so a failure prints exactly the missing ones.
  std::erase_if(paths, [](const std::string& path) { return Service<Resources>().FindSprite(path); });
  EXPECT_THAT(paths, testing::IsEmpty());
}

TEST_F(ShippedTables, EveryOpponentHasARealCrewOnARaftOfItsOwn) {
  const int stickerCount = std::ssize(Api().GetRaftStickers());
  std::set<std::string> names;
  // Compares whole raft layouts, so two opponents with the same raft fail even if their names
  // differ.
  std::set<RaftDataMap> rafts;
  for (const auto& opponent : Data().Users().Enemies()) {
    SCOPED_TRACE(opponent->DisplayName);
    const UserData& user = *opponent->UserData;
    // `second` is false when the name was already in the set, which makes the insertion itself the
    // duplicate check.
    EXPECT_TRUE(names.insert(opponent->DisplayName).second);
    EXPECT_TRUE(rafts.insert(user.RaftData).second);
    EXPECT_THAT(opponent->Level, testing::AllOf(testing::Ge(1), testing::Le(Api().GetAllPlayerLevels().back().Level)));
    EXPECT_EQ(ClassOf(user.PlayerUserAvatar), ItemClassType::CharacterSkin);
    for (const std::string& skin : user.EquipedCharSkins) EXPECT_EQ(ClassOf(skin), ItemClassType::CharacterSkin);
    for (const std::string& weapon : user.EquipedWeapons) EXPECT_EQ(ClassOf(weapon), ItemClassType::WeaponSkin);

    const std::optional<RaftBuild> raft = ReadRaftBuild(user.RaftData, user.CurrentRaftType);
    // Asserted, not expected, because the lines below dereference the optional.
    ASSERT_TRUE(raft);
    // Crew members 0, 1 and 2 must each appear exactly once, in any order; a missing or doubled
    // one fails.
    EXPECT_THAT(raft->CrewOrder(), testing::UnorderedElementsAre(0, 1, 2));
    for (const RaftBuild::Cell& cell : raft->cells) {
      if (!cell.stickers[0]) continue;
      EXPECT_EQ(cell.occupant, RaftBuild::Occupant::Piece);
      // Sticker ids count from zero, so the highest valid id is one below the number of stickers.
      EXPECT_LT(cell.stickers[0]->id, stickerCount);
    }
  }
  EXPECT_GE(names.size(), 40u);
}

TEST_F(ShippedTables, ThePremadeRaftsCoverTheTutorialAndTheFirstMatches) {
  // Indexed by hull size, so it needs as many entries as kHullGrids: at least 18 rafts of size 0
  // and 6 of each larger size.
  constexpr std::array kFewest{18u, 6u, 6u};
  const AI_PremadeRafts premade = AI_PremadeRafts::Load();
  for (int size = 0; size < std::ssize(kHullGrids); ++size) {
    EXPECT_GE(premade.GetPremadeRaftsBySize(size).size(), kFewest[size]);
    for (const auto& raft : premade.GetPremadeRaftsBySize(size)) {
      // The slot list is flat, so its length must equal the cell count of the grid for that size.
      EXPECT_EQ(std::ssize(raft.slotsItemID), kHullGrids[size].CellCount()) << raft.name;
    }
  }
}

TEST_F(ShippedTables, EveryMissionCanBeFinishedAndPaid) {
  std::set<int> ids;
  for (const MissionData& mission : Tables().GetMissionsData()) {
    SCOPED_TRACE(mission.DisplayName);
    EXPECT_TRUE(ids.insert(mission.Id).second);
    const std::optional<MissionType> type = ParseEnum<MissionType>(mission.Type);
    // Turning the parsed value back into its name demands the exact spelling in the table, however
    // lenient the parser may be.
    ASSERT_TRUE(type && EnumName(*type) == mission.Type);
    // A mission is a goal to play towards, and the first ones a new player meets are drawn from these: none pays
    // for losing crew.
    EXPECT_THAT(*type, testing::Not(AnyOf(MissionType::AccumulateXHC, MissionType::AccumulateXXP,
                                          MissionType::LoseXCrewMember)));
    EXPECT_THAT(mission.Scope, AnyOf("Daily", "Weekly", "Monthly"));
    EXPECT_GT(mission.Amount, 0);
    ExpectWorthWinning({mission.Reward.ToBaseReward()});
    EXPECT_EQ(mission.Reward.ItemId, EnumName(mission.Reward.CurrencyType));
  }
}

TEST_F(ShippedTables, LevelsWorldsAndDaysRunWithoutGaps) {
  int number = 0;
  // Starts below zero so that a first level requiring 0 still counts as an increase.
  int required = -1;
  for (const PlayerLevel& level : Tables().GetPlayerLevelData()) {
    EXPECT_EQ(level.Level, ++number);
    // std::exchange returns the previous requirement and stores this one, so requirements must
    // rise strictly. Two levels requiring 0 and 100 pass as 0 > -1 and 100 > 0; an equal pair
    // fails.
    EXPECT_GT(level.Required, std::exchange(required, level.Required));
  }

  number = 0;
  for (const Models::World& world : Tables().WorldMapInfo().Worlds) {
    EXPECT_EQ(world.Stage, ++number);
    // A new player must not start with any world already won.
    EXPECT_GT(world.RequiredWin, world.AcquiredWin);
    EXPECT_EQ(ClassOf(world.RewardItem), ItemClassType::WorldMap);
  }

  number = 0;
  for (const DayReward& day : DailyRewardsManager::Instance().InitDailyRewardList()) {
    EXPECT_EQ(day.Day, ++number);
    EXPECT_EQ(day.ItemId, fmt::format("Day{}", number));
  }
  // `number` still holds the last day seen, so this fixes the length of the calendar.
  EXPECT_EQ(number, 14);

  const auto names = ReadDesignTable<NameList>("RefactorData/names").Names;
  // Names pass through a set first, because repeated ones would not help to tell the bots apart.
  EXPECT_GE(std::set(names.begin(), names.end()).size(), 19u) << "the league has 19 bots";
  EXPECT_NO_THROW(Tables().Missions());
  EXPECT_NO_THROW(Tables().GetWorldData());
}

TEST_F(ShippedTables, ASteadyPlayerReachesWoodAndMetalOnTime) {
  // Two wins in three, the special shots of a simulated career, and not a coin from boxes, missions or worlds.
  constexpr int kSpecialShotScore = 50;
  const BasicEconomy economy = BasicEconomy::Load();
  const auto matchesTo = [&](const std::string& hullId) {
    const auto hull = Api().GetCatalogItemById(hullId);
    // Levels count from 1 and the list from 0, hence the subtraction; `at` throws if the hull asks
    // for a level that does not exist.
    const int scoreNeeded = Api().GetAllPlayerLevels().at(hull->LevelRequirement - 1).Required;
    int matches = 0;
    // Runs until both the score and the coins suffice, so the slower of the two decides. Every
    // milestone starts again from nothing, and coins spent on earlier hulls are not deducted.
    for (int score = 0, coins = 0; score < scoreNeeded || coins < hull->PriceInSC;) {
      // Matches 1 and 2 pay as wins, 3 as a loss, 4 and 5 as wins again. The special-shot score is
      // added in either case.
      const auto& pay = ++matches % 3 == 0 ? economy.MatchLoseVariables : economy.MatchWinVariables;
      score += pay.Score + kSpecialShotScore;
      coins += pay.SoftCurrency;
    }
    return matches;
  };
  // The tolerances leave room for tuning: 2 to 4 matches for plastic, 10 to 16 for wood and 38 to
  // 52 for metal.
  EXPECT_NEAR(matchesTo("RAFT_HULL_PLASTIC_M"), 3, 1);
  EXPECT_NEAR(matchesTo("RAFT_HULL_WOOD_S"), 13, 3);
  EXPECT_NEAR(matchesTo("RAFT_HULL_METAL_S"), 45, 7);
}

}  // namespace
}  // namespace driftshot
