/*
 * Runs the backend on the game's data and checks that what it announces, what it keeps and what it
 * saves agree. Most tests take a snapshot with Belongings, add the rewards shown to the player
 * through AddShown, then Restart so that the comparison is made with what was loaded from the
 * save. Others move WallClock, write damaged records into the store before a restart, or let a
 * loopback server answer in place of the real one.
 */
#include "data/backend/GameServiceApiImpl.hpp"
#include "data/daily/DailyRewardResult.hpp"
#include "data/missions/Mission.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/server/OwnServer.hpp"
#include "data/tables/LocalUsers.hpp"
#include "support/GameDataTest.hpp"
#include "support/LoopbackServer.hpp"

namespace driftshot {
namespace {

using std::chrono::days;
using testing::ElementsAre;
using testing::HasSubstr;

class BackendRules : public GameDataTest {
 protected:
  using Amounts = std::map<std::string, int>;

  static GameServiceApiImpl& Api() { return Service<GameServiceApiImpl>(); }

  // Puts both balances and the uses of each item into one map under their ids, so that a whole
  // state can be compared at once. RemainingUses must be set on each item, as it is dereferenced.
  static Amounts Belongings() {
    Amounts amounts{{"SC", Player().SC()}, {"HC", Player().HC()}};
    for (const auto& item : Api().ReturnInventory()) amounts[item->ItemId()] = *item->RemainingUses;
    return amounts;
  }

  // Resolves boxes and bundles to their final prizes first. Currency prizes go by "SC" and "HC",
  // the keys that Belongings uses, so the sums can be compared directly.
  static void AddShown(Amounts& amounts, const RewardList& rewards) {
    for (const auto& prize : RewardsManager::Instance().ReturnFinalItemRewardList(rewards)) {
      EXPECT_GT(prize->Amount, 0) << prize->ID;
      amounts[prize->ID] += prize->Amount;
    }
  }

  // Relies on the callback running before GrantDailyReward returns, since it writes to a local. If
  // it does not run, the caller gets a default result without a GrantedDay.
  static DailyRewardResult ClaimDay(bool doubled = false) {
    DailyRewardResult answer;
    Api().GrantDailyReward(doubled, [&](const DailyRewardResult& result) { answer = result; }, {});
    return answer;
  }
};

TEST_F(BackendRules, AFaultyPurchaseChangesNothing) {
  // Enough for each purchase below, so a lack of coins cannot be what stops them.
  Api().AddToVirtualCurrency(CurrencyType::SC, 500);
  const Amounts before = Belongings();
  const auto unexpected = [](const PurchaseItemResult&) { ADD_FAILURE(); };

  // The valid ROCKET must not be handed over before the unknown id is noticed.
  EXPECT_ANY_THROW(Api().PurchaseItems({"ROCKET", "NO_SUCH_ITEM"}, CurrencyType::SC, 10, unexpected, {}));
  EXPECT_ANY_THROW(Api().PurchaseItems({"ROCKET"}, CurrencyType::XP, 10, unexpected, {}));
  // Without a callback to take the result, nothing is bought and nothing is thrown.
  Api().PurchaseItems({"ROCKET"}, CurrencyType::SC, 10, {}, {});
  EXPECT_EQ(Belongings(), before);
}

TEST_F(BackendRules, APurchaseTakesFromTheBalanceThatTheBackendKeepsWhateverIsShown) {
  Api().AddToVirtualCurrency(CurrencyType::SC, 500);
  const int coins = Api().GetUserCurrencyAmount(CurrencyType::SC);
  // Empties only the balance on display. The purchase still goes through, and afterwards the
  // display is set from the backend's balance.
  Player().SetSoftCurrency(0);

  bool bought = false;
  Api().PurchaseItems({"ROCKET"}, CurrencyType::SC, 100, [&](const PurchaseItemResult&) { bought = true; }, {});
  EXPECT_TRUE(bought);
  EXPECT_EQ(Api().GetUserCurrencyAmount(CurrencyType::SC), coins - 100);
  EXPECT_EQ(Player().SC(), coins - 100);
}

TEST_F(BackendRules, AHullIsUnlockedByThePlayersLevel) {
  // The requirement is stored on the grant item and not on the hull itself. One level below it the
  // hull is locked, and on it unlocked.
  const int level = Api().GetCatalogItemById("RAFT_HULL_GRANT_WOOD_S")->LevelRequirement;
  Player().SetPlayerLvl(level - 1, false);
  EXPECT_FALSE(Api().IsRaftHullUnlocked(RaftPieceMaterial::Wood, RaftSize::S));
  Player().SetPlayerLvl(level, false);
  EXPECT_TRUE(Api().IsRaftHullUnlocked(RaftPieceMaterial::Wood, RaftSize::S));
  for (const auto& hull : Services().GetRaftHulls(RaftPieceMaterial::Wood)) {
    EXPECT_EQ(hull->IsUnlocked, hull->ItemId == "RAFT_HULL_WOOD_S") << hull->ItemId;
  }
}

TEST_F(BackendRules, LootBoxesPayWhatTheyShow) {
  Amounts expected = Belongings();
  for (int box = 0; box < 60; ++box) {
    // Only the first three boxes, 0 to 2, are reported as ready. The loop opens boxes regardless,
    // to compare many random draws.
    Api().IsLootBoxReady([&](const LootBoxReadyResult& ready) { EXPECT_EQ(ready.IsReady, box < 3); }, {});
    Api().OpenLootBox([&](const LootBoxResult&, const RewardList& shown) { AddShown(expected, shown); }, {});
  }
  Restart();
  EXPECT_EQ(Belongings(), expected);
}

TEST_F(BackendRules, AMissionsBoxThatFailsToOpenIsKept) {
  // An empty catalog leaves the box nothing to draw from, so opening it throws. The granted flag
  // and the count may therefore change only after a successful opening.
  Api().InitCatalog({});
  EXPECT_ANY_THROW(Api().OpenMissionsLootBox(TimeScope::Weekly, {}, {}));
  EXPECT_FALSE(Api().GetMissions()->WeeklyLootBoxGranted);
  EXPECT_EQ(Api().GetStatistics()->DailyGrantedLootBoxes, 0);
}

TEST_F(BackendRules, AResetDrawsUnstartedMissionsAndLeavesTheOtherPeriods) {
  // A reference to the live record: the reset has to change this object in place for the checks
  // below to see it.
  MissionsResult& record = *Api().GetMissions();
  // Marks the whole pool and not just the missions drawn now, so that a weekly mission drawn by
  // the reset is fresh only if the reset cleared it.
  for (const auto& mission : record.AllMissions) {
    mission->Achieved = 5.f;
    mission->RewardHasClaimed = true;
  }
  record.DailyLootBoxGranted = record.WeeklyLootBoxGranted = true;

  Api().ResetMissions(TimeScope::Weekly);
  EXPECT_EQ(record.Missions.size(), 12u);
  for (const auto& mission : record.Missions) {
    const bool isKept = mission->Scope != TimeScope::Weekly;
    EXPECT_EQ(std::pair(mission->Achieved, mission->RewardHasClaimed), std::pair(isKept ? 5.f : 0.f, isKept));
  }
  EXPECT_TRUE(record.DailyLootBoxGranted);
  EXPECT_FALSE(record.WeeklyLootBoxGranted);
}

TEST_F(BackendRules, TheCalendarPaysWhatItShowsAndLoopsAfterAFortnight) {
  Amounts expected = Belongings();
  // Two fortnights and one day, to pass the turn of the calendar twice; from day 15 on the reward
  // is doubled and comes as two helpings.
  for (int day = 1; day <= 29; ++day) {
    const DailyRewardResult result = ClaimDay(day > 14);
    ASSERT_TRUE(result.GrantedDay) << day;
    EXPECT_EQ(result.GrantedDay->Day, day);
    // The day keeps counting up while the item repeats: day 15 pays "Day1" again.
    EXPECT_EQ(result.GrantedDay->ItemId, fmt::format("Day{}", result.CurrentLevelModuled()));
    EXPECT_EQ(result.GrantedDay->RewardItems.size(), day > 14 ? 2u : 1u);
    // The first day on display moves with the claim of a fortnight's last day: 13 / 14 * 14 + 1 =
    // 1, but day 14 already gives 15.
    EXPECT_EQ(result.Rewards.front().Day, day / 14 * 14 + 1);
    for (const auto& helping : result.GrantedDay->RewardItems) {
      // A member that resolves to no prize would be a box with nothing in it, which the sums alone
      // would not reveal.
      for (const auto& member : dynamic_cast<BundleReward&>(*helping).InnerRewards) {
        EXPECT_EQ(RewardsManager::Instance().ReturnFinalItemRewardList({member}).size(), 1u)
            << "an empty box on day " << day;
      }
    }
    AddShown(expected, result.GrantedDay->RewardItems);
    WallClock::Set(WallClock::Now() + days(1));
  }
  Restart();
  EXPECT_EQ(Belongings(), expected);
}

TEST_F(BackendRules, TheCalendarGoesByMidnightsAndWaitsForAnAbsentPlayer) {
  // Claims go by calendar date: ten minutes across midnight are enough for day 2. Setting the
  // clock back nine days earns nothing, nor does returning to the date already claimed, and weeks
  // of absence neither skip a day nor start again.
  const std::pair<const char*, int> kDaysClaimedAt[] = {
      {"2030-05-10 23:50:00", 1}, {"2030-05-10 23:59:00", 1}, {"2030-05-11 00:00:00", 2},
      {"2030-05-02 12:00:00", 2}, {"2030-05-11 12:00:00", 2}, {"2030-07-01 08:00:00", 3},
  };
  for (const auto& [time, claimed] : kDaysClaimedAt) {
    WallClock::Set(*ParseDateTime(time));
    EXPECT_EQ(ClaimDay().CurrentLevel, claimed) << time;
  }
  // The last claim was at 08:00, which leaves 16 hours until midnight.
  EXPECT_EQ(ClaimDay().NextTimeSpan(), std::chrono::hours(16));
}

TEST_F(BackendRules, ADamagedCalendarBeginsAgain) {
  // The record breaks off in the middle, so it cannot be parsed at the restart; a warning names
  // the key and the count starts from day 1.
  Store().SetString(SaveKeys::kDailyRewards, R"({"DaysClaimed":)");
  Restart();
  EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr(SaveKeys::kDailyRewards)));
  EXPECT_EQ(ClaimDay().CurrentLevel, 1);
}

TEST_F(BackendRules, AnItemThatTheCatalogLacksIsDroppedFromTheSave) {
  // Of the three entries only OLD_HAT is unknown to the catalog. Null uses and zero uses are both
  // valid and have to survive as they are.
  const std::string stored =
      R"([{"ItemId":"ROCKET","RemainingUses":null},{"ItemId":"OLD_HAT","RemainingUses":1},{"ItemId":"GLOVE","RemainingUses":0}])";
  Store().SetString(SaveKeys::kInventory, stored);
  Restart();
  // Whatever is missing of the starter items follows.
  EXPECT_THAT(
      Store().GetString(SaveKeys::kInventory),
      testing::StartsWith(
          R"([{"ItemId":"ROCKET","RemainingUses":null},{"ItemId":"GLOVE","RemainingUses":0},{"ItemId":"RAFT_HULL_)"));
  // The text as it was before the repair is kept under a key of its own.
  EXPECT_EQ(Store().GetString(DamagedKey(SaveKeys::kInventory)), stored);
}

TEST_F(BackendRules, TheServersAnswersAndFailuresAllReachTheCaller) {
  LoopbackServer::Reply reply;
  // The handler reads reply through a reference, so each request gets what was assigned last.
  // FinishRequests has to run before the next assignment.
  const LoopbackServer server([&](const LoopbackServer::Request&) { return reply; });
  Service<OwnServerSettings>().BASE_URI = server.Url();

  std::vector<std::string> heard;
  const auto onError = [&](const GameServiceError& error) { heard.push_back(error.ErrorMessage); };
  // An answer, an error reported inside a successful response, and a failed request whose body
  // serves as the message. Each reaches exactly one of the two callbacks.
  for (const LoopbackServer::Reply& next : {LoopbackServer::Reply{200, R"({"Result":{"CountryCode":"PT"}})"},
                                            {200, R"({"Error":"Nowhere","ErrorCode":35})"},
                                            {500, "Down"}}) {
    reply = next;
    Api().GetIPLocation([&](const auto& location) { heard.push_back(location.CountryCode); }, onError);
    FinishRequests(Service<HttpClient>());
  }
  reply = {200, R"({"Result":true})"};
  Api().CheckTime([&](bool isRight) { heard.push_back(isRight ? "On time" : "Late"); }, onError);
  FinishRequests(Service<HttpClient>());

  EXPECT_THAT(heard, ElementsAre("PT", "Nowhere", "Down", "On time"));
}

TEST_F(BackendRules, AnExportedProfileBecomesAnOpponent) {
  const auto opponent = LocalUsers::DeserializeInitialUserData(
      R"({"Profile":{"DisplayName":"Ada","PlayerId":"7","Statistics":{"LEVEL":4}},"RaftPower":90,"RaftData":{"CurrentRaftType":2}})");
  EXPECT_EQ(std::tie(opponent->DisplayName, opponent->Id, opponent->Level, opponent->RaftPower),
            std::tuple("Ada", "7", 4, 90));
  EXPECT_EQ(opponent->UserData->CurrentRaftType, 2);

  // A profile without its fields is an error to throw, while an object with none of the parts
  // gives null and a logged message.
  EXPECT_THROW(LocalUsers::DeserializeInitialUserData(R"({"Profile":{},"RaftPower":0,"RaftData":{}})"), JsonError);
  EXPECT_FALSE(LocalUsers::DeserializeInitialUserData("{}"));
  EXPECT_THAT(TakeErrors(), ElementsAre("No JSON file assigned."));
}

}  // namespace
}  // namespace driftshot
