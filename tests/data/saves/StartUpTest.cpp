#include "core/GameManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "support/GameDataTest.hpp"

namespace driftshot {
namespace {

using namespace SaveKeys;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StartUpTest : public GameDataTest {
 protected:
  using Records = std::map<std::string_view, std::string>;

  static Records StoredRecords() {
    Records records;
    for (const std::string_view key : kAllRecords) records[key] = Store().GetString(key);
    return records;
  }

  /// Gets somewhere in every record, and gives the records as a start leaves them.
  Records MakeProgress() {
    WinMatches(4);
    Services().UnlockDailyReward(false);
    Services().AddToInventory("GRENADE", 5);
    Player().UserVars.TutorialFinished = true;
    Player().UserVars.EquipedBoosters[1] = "GRENADE";
    Player().TutorialStageSetComplete("MainMenu_", "RaftEdit");
    RaftBuild wooden = RaftBuild::Starter(1);
    wooden.cells[9] = {RaftBuild::Occupant::Piece, 1};
    GameManager::Instance().Get_RaftSaveLoad().SaveRaftBuild(wooden);
    Data().SaveUserData();
    HighlighterManager::Instance().AddNotification("GRENADE", "Booster");
    WorldMapManager::Instance().SetCurrentStage(3);
    Restart();
    return StoredRecords();
  }

  /// Stores a record with one member replaced.
  static void Spoil(std::string_view key, std::string_view member, std::string_view value) {
    Json record = Json::Parse(Store().GetString(key));
    record.Set(member, Json::Parse(value));
    StoreJson(key, record);
  }

  /// Restarts with the damaged record that is stored under `key`, and checks that the damage goes no further.
  void ExpectContained(std::string_view key, const Records& sound) {
    const StoredValue damaged = *Store().Find(key);
    Restart();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(fmt::format("\"{}\"", key))));
    EXPECT_THAT(Store().Find(DamagedKey(key)), testing::Pointee(damaged));
    for (const auto& [other, text] : StoredRecords()) {
      // The summary holds a copy of the world map's progress.
      if (other == key || (key == kWorldMap && other == kSummary)) continue;
      EXPECT_EQ(text, sound.at(other)) << other;
    }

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
  Restart();
  EXPECT_EQ(StoredRecords(), records);
}

TEST_F(StartUpTest, TheStoredVolumesAreApplied) {
  Player().UserVars.MusicVolume = 0.1f;
  Data().SaveUserData();
  Restart();
  EXPECT_LT(Service<AudioMixer>().Decibels(SoundManager::AudioMusic),
            Service<AudioMixer>().Decibels(SoundManager::AudioSfx));
}

TEST_F(StartUpTest, AnUnreadableRecordIsSetAsideAndTouchesNoOther) {
  const Records sound = MakeProgress();
  for (const auto& [key, text] : sound) {
    for (const StoredValue& damage : std::vector<StoredValue>{text.substr(0, text.size() / 2), "null", 7}) {
      SCOPED_TRACE(key);
      Store().Set(key, damage);
      ExpectContained(key, sound);
    }
  }
}

TEST_F(StartUpTest, AMemberOfTheWrongTypeOrOutOfRangeTouchesNoOtherRecord) {
  const Records sound = MakeProgress();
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
  EXPECT_TRUE(Player().UserVars.TutorialFinished);
  EXPECT_EQ(Owned("RAFT_HULL_PLASTIC_S"), 1);
  EXPECT_EQ(Services().GetStatistics()->TotalWin, 4);
}

TEST_F(StartUpTest, ARaftThatIsShortOfCrewIsMannedAgainAndSaved) {
  RaftBuild build = RaftBuild::Starter(0);
  build.cells[0] = {};
  GameManager::Instance().Get_RaftSaveLoad().SaveRaftBuild(build);
  const RaftBuild manned = GameManager::Instance().Get_RaftSaveLoad().SelectedBuildWithCrew();
  EXPECT_THAT(manned.CrewOrder(), ElementsAre(0, 1, 2));
  Restart();
  EXPECT_EQ(ReadRaftBuild(Player().UserVars.RaftData, 0), manned);
}

}  // namespace
}  // namespace driftshot
