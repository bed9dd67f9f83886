#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameConstants.hpp"
#include "core/loading/LoadSceneManager.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Event.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class DataController;
class EventManager;
class EventManagerScriptable;
class GameServiceController;
class MessageYesOrNo;
class PlayerDataSO;
class Raft_Save_Load;
class SoundManager;
class TeamBuild;
struct ArsenalItemCollectionSO;
struct BasicEconomy;
struct LootboxScriptable;
struct TemplateList;
struct UserData;
struct UserDataWrapped;

enum class GameState { Loading, HomeScreen, PlayerVSAI, LoadingVsScene };

/// The root of the game: it starts everything up, sets up each scene, and is how the parts find each other.
/// The first one lives for the whole run; the one that comes with each later loading scene destroys itself.
class GameManager : public Component {
 public:
  /// Throws before the start-up has begun.
  static GameManager& Instance();
  /// Empty before the start-up, and while the game is shutting down.
  static Ref<GameManager> Existing();

  /// Raised when a new scene has been set up.
  static Event<Scenes>& OnGameManagerSceneLoaded();

  GameState CurrentGameState() const { return m_CurrentGameState; }
  /// Changes the state without telling anybody.
  void SetCurrentGameState(GameState state) { m_CurrentGameState = state; }
  void SetState(GameState state);
  Event<> OnStateChange;

  void PauseGame();
  void UnPauseGame();
  /// Quits without saving.
  void QuitGame();

  // Saves

  /// Saves the player's data. A failure runs `fail`, and is then thrown on to the caller.
  void SaveRaftUserData(const Action& success = {}, const Action& fail = {}, bool setData = false);
  Raft_Save_Load& Get_RaftSaveLoad() const { return *m_RaftSaveLoad; }
  /// Writes a new player's three starter rafts.
  void FirstStartSave();
  /// The power of the raft that this player sails.
  static int GetCalculatedRaftPower(const UserData& userData);

  // Battles

  /// Builds both teams of an ordinary match.
  void InitialiseFightScene(TeamBuild& teamBuild);
  /// Builds both teams of the tutorial's match.
  void InitialiseTutorialScene(TeamBuild& teamBuild);
  void ResetFightValues();
  Ref<TeamBuild> TeamBuildReference() const { return m_TeamBuild; }
  void SetTeamBuildReference(Ref<TeamBuild> teamBuild) { m_TeamBuild = teamBuild; }

  /// Charges, or drains, the player's team attack.
  void AddSpecialShotScore(float amount);
  /// How far it is charged, from 0 to 1.
  float GetSpecialShotFillAmount() const;

  // The wait between two flying gifts

  void BeginRewardedAdCounter(Action onElapsed);
  /// Counts this frame towards the wait.
  void CountRewardedAd();
  void ResetRewardedDeliveryAdCounter();
  /// Whether the flying gift may be offered again.
  bool ReturnStartFlyingRewardedAdSequence() const { return m_StartRewardedAdSequence; }

  // Messages

  /// Puts a question straight onto the debug canvas. Its buttons answer, but closing it is up to the caller.
  Ref<MessageYesOrNo> ShowMessageUI(const std::string& title, const std::string& messageText,
                                    const std::string& LocaTitle, const std::string& LocaMessage, Action onYes,
                                    Action onNo, const std::string& yesText, const std::string& NoText,
                                    const std::string& yesLoca, const std::string& noLoca);
  /// Opens the message that offers to try the connection again.
  void ShowMessageUIPrefabHandler(const std::string& title, const std::string& messageText,
                                  const std::string& LocaTitle, const std::string& LocaMessage,
                                  Action onPositiveResponse, Action onNegativeResponse,
                                  const std::string& actionBtnText);

  void InitDailyRewardList();

  // The game's running commentary, which the shipped game keeps to itself. Tests and playtests hear its warnings
  // and errors, and fail on an error; its other lines nobody hears, so none of them is built.

  template <class... Args>
  static void Log(fmt::format_string<Args...> /*format*/, Args&&... /*args*/) {}
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    driftshot::Log::QuietWarning(format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    driftshot::Log::QuietError(format, std::forward<Args>(args)...);
  }

  // Set by the scene

  /// What start-up makes and sets up on the floors above this one, which only the scenes know. Each may be empty.
  struct StartUpSteps {
    /// Makes the managers that start-up needs, right after it has begun on the player's data.
    Action makeManagers;
    /// Each sets up its scene, once the scene is loaded and its game state set.
    Action setUpHomeScene;
    Action setUpBattleScene;
  };
  StartUpSteps StartUp;

  driftshot::GameConstants GameConstants;
  std::shared_ptr<PlayerDataSO> Player;
  Ref<driftshot::DataController> DataController;
  std::shared_ptr<const TemplateList> Templates;
  std::shared_ptr<const BasicEconomy> BacicEconomy;
  std::shared_ptr<const LootboxScriptable> LootBoxSOHelper;
  std::shared_ptr<const ArsenalItemCollectionSO> ArsenalCollectionSO;
  Ref<EventManager> Eventmanager;
  Ref<driftshot::EventManagerScriptable> EventManagerScriptable;
  Ref<driftshot::SoundManager> SoundManager;
  Ref<SceneObject> DebugCanvasRect;

  // Set while the game runs

  Ref<GameServiceController> GameServiceClr;
  std::shared_ptr<Raft_Save_Load> m_RaftSaveLoad;
  /// The crew id at each place in a team's crew list.
  std::array<int, 3> CrewIdOrder{0, 1, 2};
  /// The stored opponent that the lobby chose for the next match.
  std::shared_ptr<UserDataWrapped> RealEnemyData;
  /// The player's data has been loaded, and the game services seeded.
  bool InitComplete = false;
  /// The welcome-back gift has been claimed in this run.
  bool m_SpecialGiftClaimed = false;
  /// The player's team-attack charge stays within nothing and this.
  static constexpr float m_MaxSpecialAttackScore = kFullTeamAttack;

 private:
  void OnStart() override;
  void Update() override;
  void OnPause(bool paused) override { OnApplicationPauseLoadiningScene(paused); }

  /// False for a duplicate.
  bool AwakeInit();
  void GameInitiazation();
  void InitManagers();
  void OnApplicationPauseLoadiningScene(bool paused);
  void ResetInitialization();

  void OnSceneLoaded(int sceneIndex);
  Routine DelayedStartForNewScene();
  void SetUpHomeScene();
  void SetUpBattleScene();

  void BeginBattleSetUp(TeamBuild& teamBuild);
  void FinishBattleSetUp();

  GameState m_CurrentGameState = GameState::HomeScreen;
  Ref<TeamBuild> m_TeamBuild;

  bool m_StartRewardedAdCounter = false;
  float m_RewardedAdCounter = 0.f;
  Action m_RewardedAdAction;
  bool m_StartRewardedAdSequence = true;
};

}  // namespace driftshot
