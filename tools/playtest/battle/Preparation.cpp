/*
 * Writes a player's progress, money, equipment and raft straight into the game's data, and starts
 * a battle from there. The setters first wait for the game to exist, then change the live data and
 * pass it on to the save or the services. Starting a battle comes last: it fills in a career if
 * there is none, records the opponent, changes the scene and waits for the new battle's camera to
 * get going.
 */
#include "playtest/battle/Preparation.hpp"

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayStatistics.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "raft/build/Raft_Save_Load.hpp"

namespace driftshot {
namespace {

UserData& StartedPlayer(Playtester& tester) {
  tester.WaitUntil("the game to start", [] { return static_cast<bool>(GameManager::Existing()); });
  return Locate::Player().UserVars;
}

void ChooseOpponent(const BattlePlan& plan) {
  KeyValueStore& store = Service<KeyValueStore>();
  TeamBuildManager& teams = TeamBuildManager::Instance();
  MissionsManager::Instance().InitialiseMatchFinishedData(MatchType::Normal);
  store.SetString(MatchKeys::kMode, std::string(EnumName(MatchType::Normal)));
  // The match type is kept in the store, the battle manager and the team builder, and all three
  // are set to agree.
  BattleManager::SetBattleType(teams.CurrentMatchType = MatchType::Normal);
  teams.Rematch = false;
  teams.SetupSimpleTeams({}, {});

  // The raft is stored after the general set-up, so that nothing above can overwrite it.
  if (!plan.opponentRaft) return;
  store.SetInt(MatchKeys::kEnemyType, 0);
  plan.opponentRaft->Store();
}

}  // namespace

void SetCareer(Playtester& tester, int matches, int level) {
  const bool wasNew = !std::exchange(StartedPlayer(tester).TutorialFinished, true);
  // The loading screen has already set out for the tutorial.
  if (wasNew) LoadSceneManager::Instance().ChangeScene(Scenes::MainMenu, false, true);
  GameServiceController& services = Locate::Services();
  PlayStatistics& statistics = *services.GetPlayStatistics();
  statistics.TotalMatch = matches;
  // Half the matches are wins, rounded up: 5 matches give 3.
  statistics.TotalWin = (matches + 1) / 2;
  statistics.Level = level;
  // Levels count from 1 and the table from 0, so level 3 reads entry 2. The score is the least
  // that the level requires.
  statistics.TotalScore = services.GetAllPlayerLevels().at(level - 1).Required;
  services.UpdateUserProfile();
  Locate::Data().SaveUserData();
  Locate::Data().SaveBasicUserInfoData();
  Service<KeyValueStore>().SetInt(MatchKeys::kMatchesPlayed, matches);
}

void SetMoney(Playtester& tester, int coins, int diamonds) {
  StartedPlayer(tester);
  // The currency call adds, so it gets the difference: 300 coins with 100 wanted add -200.
  Locate::Services().AddToVirtualCurrency(CurrencyType::SC, coins - Locate::Player().SC());
  Locate::Services().AddToVirtualCurrency(CurrencyType::HC, diamonds - Locate::Player().HC());
  Locate::Services().UpdateUserCurrencies();
}

void EquipWeapon(Playtester& tester, const std::string& id, int crewId) {
  StartedPlayer(tester).EquipedWeapons.at(crewId) = id;
  // A weapon that is already owned keeps its inventory entry, whereas a booster's entry is updated
  // each time to set its uses.
  if (!Locate::Data().GetInventoryItemById(id)) Locate::Data().UpdateInventory(id, 1, true);
  Locate::Data().SaveUserData();
}

void EquipBooster(Playtester& tester, const std::string& id, int slot, int uses) {
  StartedPlayer(tester).EquipedBoosters.at(slot) = id;
  Locate::Data().UpdateInventory(id, uses, true);
  Locate::Data().SaveUserData();
}

void SailRaft(Playtester& tester, const PremadeChoice& raft) {
  StartedPlayer(tester);
  Raft_Save_Load& rafts = GameManager::Instance().Get_RaftSaveLoad();
  // Saving takes no index of its own, so the material's slot must be selected first.
  rafts.SetSaveIndex(static_cast<RaftPieceMaterial>(raft.material));
  rafts.SaveRaftBuild(raft.Build());
  Locate::Data().SaveUserData();
}

void StartBattle(Playtester& tester, const BattlePlan& plan) {
  constexpr int kPastTheLessons = 2;
  if (!StartedPlayer(tester).TutorialFinished || Career::FinishedMatches() == 0) SetCareer(tester, kPastTheLessons, 1);
  ChooseOpponent(plan);

  const Ref<MainCameraController> lastCamera = MainCameraController::Existing();
  LoadSceneManager::Instance().ChangeScene(Scenes::PlayerVSAI, false, false);
  tester.WaitUntil("the battle to be set up", [&] {
    const Ref<MainCameraController> camera = MainCameraController::Existing();
    // The old camera's reference turns false when its scene is gone. Without that test, a second
    // battle in the same run could take the last one's camera, no longer idle, for its own.
    return !lastCamera && camera && camera->_CameraState != CameraState::Idle;
  });

  // This asks whether a side was given, not which, so side 0 counts as a choice.
  if (!plan.startingSide) return;
  // The side that is shown last begins.
  MainCameraController::Instance()._CameraState =
      plan.startingSide == kPlayerSide ? CameraState::GameStartZoomOpponent : CameraState::GameStartZoomPlayer;
}

}  // namespace driftshot
