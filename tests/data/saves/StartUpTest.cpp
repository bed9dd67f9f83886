/*
 * Checks what a start makes of the stored records, whether they are absent, sound, wrong in one
 * member or unreadable. A typical test makes progress, changes the store behind the game's back,
 * restarts, and then looks at the warnings, the player and the other records. Damage must stay
 * within its own record, be reported, and leave a game that can be played on and started again
 * without further warnings. Tests that go through many faults put the sound records back after
 * each, so that no fault builds on the one before.
 */
#include "core/GameManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/backend/GameServiceApiImpl.hpp"
#include "data/daily/DailyRewardResult.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/Counts.hpp"
#include "data/saves/RecordRepairs.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/tables/LocalInventory.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "support/GameDataTest.hpp"

namespace driftshot {
namespace {

using namespace SaveKeys;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StartUpTest : public GameDataTest {
 protected:
  using Records = std::map<std::string_view, std::string>;

  static Records StoredRecords() {
    // The map's keys are views, which stay valid because they refer to the constants in
    // kAllRecords.
    Records records;
    for (const std::string_view key : kAllRecords) records[key] = Store().GetString(key);
    return records;
  }

  /// Gets somewhere in every record, and gives the records as a start leaves them.
  Records MakeProgress() {
    // Later tests count on these four wins: they make TotalWin 4 and bring the player to level 2.
    WinMatches(4);
    Services().UnlockDailyReward(false);
    Services().AddToInventory("GRENADE", 5);
    Player().UserVars.TutorialFinished = true;
    Player().UserVars.EquipedBoosters[1] = "GRENADE";
    Player().TutorialStageSetComplete("MainMenu_", "RaftEdit");
    RaftBuild wooden = RaftBuild::Starter(1);
    // This one tall piece gives the raft the power of 20 that later tests use as a sign that the
    // raft has survived.
    wooden.cells[9] = {RaftBuild::Occupant::Piece, 1};
    GameManager::Instance().Get_RaftSaveLoad().SaveRaftBuild(wooden);
    Data().SaveUserData();
    HighlighterManager::Instance().AddNotification("GRENADE", "Booster");
    WorldMapManager::Instance().SetCurrentStage(3);
    // The records are read after a start, so a further start on sound data has nothing to change
    // in them and they can be compared as text.
    Restart();
    return StoredRecords();
  }

  /// Stores a record with one member replaced.
  static void Spoil(std::string_view key, std::string_view member, std::string_view value) {
    Json record = Json::Parse(Store().GetString(key));
    record.Set(member, Json::Parse(value));
    StoreJson(key, record);
  }

  /// Expects the records other than `key` to be as they were, and puts `key` back too.
  static void ExpectOthersKept(std::string_view key, const Records& sound) {
    for (const auto& [other, text] : StoredRecords()) {
      // The summary holds a copy of the world map's progress.
      if (other == key || (key == kWorldMap && other == kSummary)) continue;
      EXPECT_EQ(text, sound.at(other)) << other;
    }
    for (const auto& [other, text] : sound) Store().SetString(other, text);
    // The copy that was set aside is not among the records restored above, so it is removed
    // separately.
    Store().DeleteKey(DamagedKey(key));
  }

  /// Whether the level, the score and the progress bar agree: the score lies within the level's part of the table.
  static void ExpectLevelAgreesWithScore() {
    const auto& levels = Services().GetAllPlayerLevels();
    const int level = Player().PlayerLvl();
    // Level 0 would read before the start of the table below. ASSERT leaves only this helper, and
    // the calling test goes on.
    ASSERT_GE(level, 1);
    EXPECT_EQ(Services().GetStatistics()->Level, level);
    // Level n begins at entry n - 1 and ends before entry n: level 2 needs at least
    // levels[1].Required and less than levels[2].Required.
    EXPECT_GE(Player().SCORE(), levels[level - 1].Required);
    // The highest level has no next entry, and so no upper bound.
    if (level < std::ssize(levels)) {
      EXPECT_LT(Player().SCORE(), levels[level].Required);
    }
  }

  static DailyRewardResult DailyReward() {
    DailyRewardResult info;
    GameServiceApiImpl::Instance().GetDailyRewardInfo([&](const DailyRewardResult& result) { info = result; }, {});
    return info;
  }

  /// Restarts with the damaged record that is stored under `key`, and checks that the damage goes no further.
  void ExpectContained(std::string_view key, const Records& sound) {
    // Copied before the restart, because the start puts a mended record under the same key.
    const StoredValue damaged = *Store().Find(key);
    Restart();
    // Exactly one warning is allowed and it must name this record. Warnings left over from earlier
    // steps would fail here, so callers have to take them first.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(fmt::format("\"{}\"", key))));
    EXPECT_THAT(Store().Find(DamagedKey(key)), testing::Pointee(damaged));
    for (const auto& [other, text] : StoredRecords()) {
      // The summary holds a copy of the world map's progress.
      if (other == key || (key == kWorldMap && other == kSummary)) continue;
      EXPECT_EQ(text, sound.at(other)) << other;
    }

    // A win and another start show that the mended record can be played on, saved and loaded with
    // nothing left to report.
    WinMatches(1);
    Restart();
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    for (const auto& [other, text] : sound) Store().SetString(other, text);
    Store().DeleteKey(DamagedKey(key));
  }
};

TEST_F(StartUpTest, AFirstStartGivesTheStarterKitAndASecondReadsItBack) {
  const std::string userData = Store().GetString(kUserData);
  const std::string inventory = Store().GetString(kInventory);
  // The restart stands in the loop's step, so the first pass sees the first start and the second
  // pass sees what was read back. Both must match the texts taken above.
  for (int start = 0; start < 2; ++start, Restart()) {
    EXPECT_EQ(Services().ReturnInventory().size(), 28u);
    EXPECT_EQ(Owned("ROCKET"), 2);
    EXPECT_EQ(Owned("WEAPON_SKIN_TENNIS_0"), 3);
    EXPECT_THAT(Player().UserVars.EquipedCharSkins,
                ElementsAre("CHAR_SKIN_VELKO", "CHAR_SKIN_BROTHER", "CHAR_SKIN_VELKO_BLACK"));
    EXPECT_EQ(Player().UserVars.RaftData.size(), 144u);
    EXPECT_EQ(ReadRaftBuild(Player().UserVars.RaftData, 2), RaftBuild::Starter(2));
    EXPECT_EQ(Player().PlayerLvl(), 1);
    EXPECT_FALSE(Player().m_NewLevel);
    EXPECT_EQ(ToJsonText(Player().UserVars), userData);
    EXPECT_EQ(Store().GetString(kInventory), inventory);
  }
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(StartUpTest, AFirstStartLeavesNothingOfAnEarlierInstallation) {
  MakeProgress();
  Store().SetInt("Leftover", 1);
  // A missing user record makes this a first start, which clears the whole store, even keys that
  // belong to no record. A damaged user record is treated otherwise: the player then keeps the
  // rest.
  Store().DeleteKey(kUserData);
  Restart();
  EXPECT_FALSE(Store().HasKey("Leftover"));
  EXPECT_EQ(Owned("GRENADE"), 0);
  EXPECT_EQ(Owned("ROCKET"), 2);
  EXPECT_EQ(Player().SC(), 0);
}

TEST_F(StartUpTest, ProgressOfEveryKindIsReadBack) {
  const Records records = MakeProgress();
  EXPECT_EQ(Services().GetStatistics()->TotalWin, 4);
  EXPECT_EQ(Player().RaftPower, 20);
  EXPECT_TRUE(Player().TutorialStageCheckComplete("MainMenu_", "RaftEdit"));
  EXPECT_FALSE(Player().TutorialStageCheckComplete("MainMenu_", "ArsenalEdit"));
  EXPECT_TRUE(HighlighterManager::Instance().Check("GRENADE", BadgeTag::None));
  EXPECT_EQ(WorldMapManager::Instance().CurrentStage(), 3);
  // Starting again on sound records must not change a single character of them.
  Restart();
  EXPECT_EQ(StoredRecords(), records);
}

TEST_F(StartUpTest, TheStoredVolumesAreApplied) {
  // Only the music is turned down, so it must come out quieter than the effects.
  Player().UserVars.MusicVolume = 0.1f;
  Data().SaveUserData();
  Restart();
  EXPECT_LT(Service<AudioMixer>().Decibels(SoundManager::AudioMusic),
            Service<AudioMixer>().Decibels(SoundManager::AudioSfx));
}

TEST_F(StartUpTest, AnUnreadableRecordIsSetAsideAndTouchesNoOther) {
  const Records sound = MakeProgress();
  for (const auto& [key, text] : sound) {
    // Three kinds of damage: a text cut off halfway, a text that is valid JSON but no record, and
    // a number where a text belongs.
    for (const StoredValue& damage : std::vector<StoredValue>{text.substr(0, text.size() / 2), "null", 7}) {
      SCOPED_TRACE(key);
      Store().Set(key, damage);
      ExpectContained(key, sound);
    }
  }
}

TEST_F(StartUpTest, AMemberOfTheWrongTypeOrOutOfRangeTouchesNoOtherRecord) {
  const Records sound = MakeProgress();
  // Each row is valid JSON with one bad member. 2147483647 is the largest 32-bit int, so the win
  // that ExpectContained adds would overflow a count kept at that value.
  const std::array<std::string_view, 3> faults[] = {
      {kUserData, "EquipedWeapons", R"(["NO_SUCH_WEAPON"])"},
      {kUserData, "EquipedCharSkins", "null"},
      {kUserData, "CurrentRaftType", "3"},
      {kUserData, "RaftData", "{}"},
      {kUserData, "MusicVolume", "[]"},
      {kSummary, "Level", "999"},
      {kSummary, "TotalMatch", "2147483647"},
      {kCurrencies, "SC", "2147483647"},
      {kCurrencies, "HC", R"("many")"},
      {kMissions, "AllMissions", "[]"},
      {kMissions, "Missions", "[null]"},
      {kLeague, "UserDataList", "[]"},
      {kLeague, "CurrentRank", "9"},
      {kWorldMap, "ActiveWorldIndex", "12"},
      {kWorldMap, "ActiveWorldIndex", "-1"},
  };
  for (const auto& [key, member, value] : faults) {
    SCOPED_TRACE(member);
    Spoil(key, member, value);
    ExpectContained(key, sound);
  }
}

TEST_F(StartUpTest, OnlyTheBadRaftIsReplaced) {
  MakeProgress();
  // Set in the live data and saved, because Spoil would replace the whole RaftData member and not
  // one entry of it. Raft 1 keeps its piece, so the power stays 20.
  Player().UserVars.RaftData["Raft_Build_0_Size"] = 7;
  Data().SaveUserData();
  Restart();
  EXPECT_EQ(ReadRaftBuild(Player().UserVars.RaftData, 0), RaftBuild::Starter(0));
  EXPECT_EQ(Player().RaftPower, 20);
  EXPECT_EQ(Player().UserVars.EquipedBoosters[1], "GRENADE");
}

TEST_F(StartUpTest, ABadMemberOrEntryCostsNothingBesideIt) {
  MakeProgress();
  const int coins = Player().SC();
  const int grenades = Owned("GRENADE");
  Spoil(kUserData, "MusicVolume", "[]");
  Spoil(kCurrencies, "HC", R"("many")");
  Json::Array items = Json::Parse(Store().GetString(kInventory)).Items();
  // exchange puts 7 in the place of the first item and hands back the old one, whose id is kept to
  // check that the start gives it again.
  const std::string starterItem = std::exchange(items.front(), 7)["ItemId"].AsString();
  StoreJson(kInventory, items);
  Restart();
  EXPECT_EQ(Player().RaftPower, 20);
  EXPECT_EQ(Player().SC(), coins);
  EXPECT_EQ(Owned("GRENADE"), grenades);
  EXPECT_EQ(Owned(starterItem), 1);
  EXPECT_EQ(Owned("WEAPON_SKIN_TENNIS_0"), 3);
}

TEST_F(StartUpTest, ARaftWithACrewMemberInsideAPieceIsRefused) {
  RaftBuild build = RaftBuild::Bare(0, 0);
  // A tall piece in cell 0 also fills cell 1, where the crew member is put. Such a build is
  // replaced by the starter as a whole, while one that is merely short of crew is filled up.
  build.cells[0] = {RaftBuild::Occupant::Piece, 1};
  build.cells[1] = {RaftBuild::Occupant::Crew, 0};
  WriteRaftBuild(Player().UserVars.RaftData, build);
  EXPECT_EQ(GameManager::Instance().Get_RaftSaveLoad().SelectedBuildWithCrew(), RaftBuild::Starter(0));
}

TEST_F(StartUpTest, AVeteranWhoLosesRecordsCanPlayOnWithoutTheTutorial) {
  MakeProgress();
  Store().SetString(kUserData, "{");
  Store().SetString(kInventory, "[");
  Restart();
  // The flag was in the lost user record, so it has to be inferred from the records that are left.
  EXPECT_TRUE(Player().UserVars.TutorialFinished);
  EXPECT_EQ(Owned("RAFT_HULL_PLASTIC_S"), 1);
  EXPECT_EQ(Services().GetStatistics()->TotalWin, 4);
}

TEST_F(StartUpTest, ARaftThatIsShortOfCrewIsMannedAgainAndSaved) {
  RaftBuild build = RaftBuild::Starter(0);
  // Cell 0 of the starter holds a crew member, so emptying it leaves the raft one short.
  build.cells[0] = {};
  GameManager::Instance().Get_RaftSaveLoad().SaveRaftBuild(build);
  const RaftBuild manned = GameManager::Instance().Get_RaftSaveLoad().SelectedBuildWithCrew();
  EXPECT_THAT(manned.CrewOrder(), ElementsAre(0, 1, 2));
  Restart();
  // Nothing here saves the manned build, so asking for it must have done so.
  EXPECT_EQ(ReadRaftBuild(Player().UserVars.RaftData, 0), manned);
}

TEST_F(StartUpTest, ARecordLostInBothFilesCostsOnlyWhatItHeld) {
  const Records sound = MakeProgress();
  for (const std::string_view key : kAllRecords) {
    SCOPED_TRACE(key);
    RestartDamagingInBothFiles({std::string(key)});
    // The store warns of the row and of the files, and the records have nothing to add.
    EXPECT_THAT(TakeWarnings(), AllOf(Contains(HasSubstr(fmt::format("row \"{}\"", key))),
                                      Each(AnyOf(HasSubstr("in every copy"), HasSubstr("A save file")))));
    // A veteran is never sent back to the comic and the first battle.
    EXPECT_TRUE(Player().UserVars.TutorialFinished);
    EXPECT_GE(Owned("RAFT_HULL_PLASTIC_S"), 1);
    ExpectOthersKept(key, sound);
  }
}

TEST_F(StartUpTest, AVeteranWhoLosesUserDataAndInventoryInBothFilesKeepsTheRest) {
  MakeProgress();
  const int coins = Player().SC();
  RestartDamagingInBothFiles({std::string(kUserData), std::string(kInventory)});
  TakeWarnings();
  EXPECT_TRUE(Player().UserVars.TutorialFinished);
  EXPECT_EQ(Player().SC(), coins);
  EXPECT_EQ(Services().GetStatistics()->TotalWin, 4);
  // The inventory was lost, so these three come from the starter kit.
  EXPECT_EQ(Owned("WEAPON_SKIN_TENNIS_0"), 3);
}

TEST_F(StartUpTest, AVeteranIsKnownByAnyRecordThatOnlyPlayCouldHaveWritten) {
  MakeProgress();
  const std::vector<std::string> lost{std::string(kUserData), std::string(kSummary), std::string(kCurrencies)};
  RestartDamagingInBothFiles(lost);
  EXPECT_TRUE(Player().UserVars.TutorialFinished);
  // The first loss left daily rewards behind, and the player was known as a veteran. With those
  // and the copies set aside gone too, the same loss looks like a new player, and the tutorial is
  // open again.
  Store().DeleteKey(kDailyRewards);
  for (const std::string& key : lost) Store().DeleteKey(DamagedKey(key));
  RestartDamagingInBothFiles(lost);
  EXPECT_FALSE(Player().UserVars.TutorialFinished);
  TakeWarnings();
}

TEST_F(StartUpTest, EquipmentThatIsNoLongerOwnedFallsBackToWhatIs) {
  MakeProgress();
  // Neither skin is owned. Each slot goes back to an owned one, slot 1 to the skin it has in the
  // starter kit, and one warning covers both.
  Player().UserVars.EquipedCharSkins[1] = "CHAR_SKIN_PENGUIN";
  Player().UserVars.EquipedWeapons[2] = "WEAPON_SKIN_TENNIS_1";
  Data().SaveUserData();
  Restart();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("\"UserData\"")));
  EXPECT_EQ(Player().UserVars.EquipedCharSkins[1], "CHAR_SKIN_BROTHER");
  EXPECT_EQ(Player().UserVars.EquipedWeapons[2], "WEAPON_SKIN_TENNIS_0");
  // A booster that was used up stays in its slot, as it does in play.
  EXPECT_EQ(Player().UserVars.EquipedBoosters[1], "GRENADE");
}

TEST_F(StartUpTest, AMemberOfTheWrongTypeGetsTheRepairOfOneOutOfRange) {
  MakeProgress();
  const Records sound = StoredRecords();
  const int level = Player().PlayerLvl();
  // The expected levels in the table hold only for a player who starts from level 2.
  ASSERT_EQ(level, 2);
  struct Fault {
    std::string_view key, member, value;
    int level;
  };
  // Where level and score disagree, the one that is behind is raised.
  const Fault faults[] = {
      {kSummary, "Score", R"("lots")", level},
      {kSummary, "Score", "1e308", level},
      {kSummary, "Score", "2147483647", level},
      {kSummary, "Score", "null", level},
      {kSummary, "Score", "-5", level},
      {kSummary, "Score", "7", level},
      {kSummary, "Score", "5000", 6},
      {kSummary, "Level", R"("x")", level},
      {kSummary, "Level", "999", level},
      {kSummary, "Level", "0", level},
      {kSummary, "Level", "1", level},
      {kSummary, "Level", "5", 5},
      {kUserData, "TutorialFinished", R"("yes")", level},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fmt::format("{} {}", fault.member, fault.value));
    Spoil(fault.key, fault.member, fault.value);
    Restart();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(fmt::format("\"{}\"", fault.key))));
    EXPECT_EQ(Player().PlayerLvl(), fault.level);
    EXPECT_TRUE(Player().UserVars.TutorialFinished);
    ExpectLevelAgreesWithScore();
    WinMatches(1);
    // The win may bring the next level, so the level may rise but not fall.
    EXPECT_GE(Player().PlayerLvl(), fault.level);
    ExpectLevelAgreesWithScore();
    // The sound records are also loaded again, so that the next fault meets the same level and
    // score.
    for (const auto& [other, text] : sound) Store().SetString(other, text);
    Restart();
  }
}

TEST(RecordRepairs, OnlyATimeWellAheadOfNowIsTakenAsNow) {
  // In central Europe clocks go back from 03:00 to 02:00 on this night, so a time written shortly
  // before can lie up to an hour ahead of now. 50 minutes ahead is therefore left alone, while two
  // and a half hours ahead is mended. Times in the past are kept.
  const DateTime now = *ParseDateTime("2026-10-25 02:30:00");
  for (const auto& [stored, isMended] : {std::pair{"2026-10-25 03:20:00", false},
                                         {"2026-10-25 05:00:00", true},
                                         {"2027-10-25 02:30:00", true},
                                         {"2026-10-24 02:30:00", false}}) {
    SCOPED_TRACE(stored);
    Repairs repairs;
    std::string time = stored;
    MendPastTime("LastClaim", time, now, repairs);
    EXPECT_EQ(time, isMended ? FormatDateTime(now) : stored);
    EXPECT_EQ(repairs.Summary().empty(), !isMended);
  }
}

TEST_F(StartUpTest, CountsStopAtTheLimitThatTheirLoaderAccepts) {
  struct Count {
    std::string_view name;
    std::function<void()> bringToLimit;
    std::function<int()> read;
  };
  // Currencies and items reach the limit through the services that add them. The match counts and
  // the score are written into the record and take effect at the restart that follows.
  const Count counts[] = {
      {"coins", [] { Services().AddToVirtualCurrency(CurrencyType::SC, kLargestCount); }, [] { return Player().SC(); }},
      {"diamonds", [] { Services().AddToVirtualCurrency(CurrencyType::HC, kLargestCount); },
       [] { return Player().HC(); }},
      {"grenades", [] { Services().AddToInventory("GRENADE", kLargestCount); }, [] { return Owned("GRENADE"); }},
      {"matches", [] { Spoil(kSummary, "TotalMatch", std::to_string(kLargestCount)); },
       [] { return Services().GetStatistics()->TotalMatch; }},
      {"wins", [] { Spoil(kSummary, "TotalWins", std::to_string(kLargestCount)); },
       [] { return Services().GetStatistics()->TotalWin; }},
      {"score", [] { Spoil(kSummary, "Score", std::to_string(kLargestCount)); }, [] { return Player().SCORE(); }},
  };
  for (const Count& count : counts) {
    SCOPED_TRACE(count.name);
    count.bringToLimit();
    Restart();
    // Warnings from bringing the count to its limit are dropped; only those of the second start
    // matter.
    TakeWarnings();
    // Each turn adds wins, diamonds and grenades. The count under test must stay exactly at the
    // limit, and the next start must accept it without mending. Counts from earlier turns are
    // still at their limits as well.
    WinMatches(2);
    Services().AddToVirtualCurrency(CurrencyType::HC, 5);
    Services().AddToInventory("GRENADE", 5);
    Restart();
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_EQ(count.read(), kLargestCount);
  }
}

TEST_F(StartUpTest, AStoredNameIsCutAsATypedOneIs) {
  MakeProgress();
  Spoil(kSummary, "DisplayName", Json(std::string(10'000, 'N')).Dump());
  Restart();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("\"BasicUserInfoData\"")));
  EXPECT_EQ(Player().DISPLAYNAME(), std::string(PlayerDataSO::kNameLimit, 'N'));
  EXPECT_EQ(GameServiceApiImpl::Instance().GetPlayerName(), Player().DISPLAYNAME());
  // The line break is removed before the cut. What remains is 16 characters, though 18 bytes in
  // UTF-8, and no letter is split.
  EXPECT_EQ(PlayerDataSO::FittedName("Ana\nMaría Fernández"), "AnaMaría Fernánd");
  // The emoji and the Hebrew and Arabic letters are dropped, and the space before them stays.
  EXPECT_EQ(PlayerDataSO::FittedName("\U0001F600Ana \u05E9\u0645"), "Ana ");

  // One of letters that the font cannot draw would show as boxes alone.
  Spoil(kSummary, "DisplayName", R"("\ud83d\ude00\u05e9")");
  Restart();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("\"BasicUserInfoData\"")));
  EXPECT_EQ(Player().DISPLAYNAME(), "Player");
}

TEST_F(StartUpTest, DuplicateItemsAreMergedAndTheStarterHullsRestored) {
  MakeProgress();
  const int grenades = Owned("GRENADE");
  Json::Array items = Json::Parse(Store().GetString(kInventory)).Items();
  Json::Array damaged;
  for (const Json& item : items) {
    // Leaves out every hull and stores the grenades twice, so one start has to mend both faults
    // under a single warning.
    if (item["ItemId"].AsString().starts_with("RAFT_HULL")) continue;
    damaged.push_back(item);
    if (item["ItemId"].AsString() == "GRENADE") damaged.push_back(item);
  }
  StoreJson(kInventory, damaged);
  Restart();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("\"LocalInventory\"")));
  // Amounts of duplicates are added up: twice the grenades, in one entry.
  EXPECT_EQ(Owned("GRENADE"), 2 * grenades);
  EXPECT_EQ(std::ranges::count(Services().ReturnInventory(), "GRENADE", &ItemInstance::ItemId), 1);
  for (const Json& item : items) {
    const std::string id = item["ItemId"].AsString();
    if (id.starts_with("RAFT_HULL")) {
      EXPECT_NE(Data().GetInventoryItemById(id), nullptr) << id;
    }
  }

  // Hulls alone missing are put back with a warning of their own.
  Store().SetString(kInventory, Json::Parse(Store().GetString(kInventory)).Dump());
  // This changes the live inventory, so it has to be saved before the restart to reach the store.
  std::erase_if(Services().ReturnInventory(), [](const auto& item) { return item->ItemId() == "RAFT_HULL_PLASTIC_S"; });
  Data().LocalInventory().SaveInventory();
  Restart();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("starter hulls RAFT_HULL_PLASTIC_S")));
  EXPECT_EQ(Owned("RAFT_HULL_PLASTIC_S"), 1);
}

}  // namespace
}  // namespace driftshot
