/*
 * Ends the match and reports its result. CheckTeamHealth only marks the match as decided;
 * WinSequence or LoseSequence plays the ending as a timed chain whose last step calls OnGameEnded.
 * That hands the match to the services, and either reply leads to ShowEndGameUI, which counts the
 * match and opens the last screen. Two flags keep the ending and the result from running twice
 * until ResetInstancedData clears them.
 */
#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "battle/setup/MatchSetUp.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/UiManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/design/BasicEconomy.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayStatistics.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/Counts.hpp"
#include "data/saves/DataController.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {
namespace {

constexpr float kCelebrationZoom = 3.2f;
constexpr float kCelebrationLength = 2.f;
constexpr float kEndScreenDelay = 1.4f;

}  // namespace

void BattleManager::CheckTeamHealth(int side) {
  if (TeamOf(side).TeamHealth != 0) return;

  // The side passed in is the one with nobody left, so the winner is the other.
  const bool playerWon = side == kOpponentSide;
  GameEnded = true;
  m_WinTeam = playerWon ? WinTeam::Left_0 : WinTeam::Right_1;
  if (Career::IsTutorialFinished()) MissionsManager::Instance().PlayerWon(playerWon);
  UiManager::Instance().InGameMenu->ResetHealthBar(side);
}

void BattleManager::WinSequence() {
  // The win animation shows at 0.5 seconds, the crew celebrates at 2.5 and the result follows at
  // 4.5. A lost match celebrates at 1 and ends at 3.
  if (!BeginEnding(kPlayerSide, Cues::OnWinEvent)) return;
  Sequence(this)
      .AppendInterval(0.5f)
      .AppendCallback([] { UiManager::Instance().InGameMenu->ShowEpicWinAnimation(); })
      .AppendInterval(2.f)
      .AppendCallback([this] { Celebrate(kPlayerSide); })
      .AppendInterval(kCelebrationLength)
      .AppendCallback([this] { OnGameEnded(true); });
}

void BattleManager::LoseSequence() {
  if (!BeginEnding(kOpponentSide, Cues::OnLostEvent)) return;
  Sequence(this)
      .AppendInterval(1.f)
      .AppendCallback([this] { Celebrate(kOpponentSide); })
      .AppendInterval(kCelebrationLength)
      .AppendCallback([this] { OnGameEnded(false); });
}

bool BattleManager::BeginEnding(int winner, std::string_view cue) {
  // Sets the flag and reads its old value in one step, so a second call raises no cue and leaves
  // the camera alone.
  if (std::exchange(m_EndingHasBegun, true)) return false;
  RaiseCue(this, cue);
  MainCameraController::Instance().SetTarget(TeamOf(winner).RaftPivot, CameraState::GameEnded);
  return true;
}

void BattleManager::Celebrate(int side) {
  if (!IsBossMatch()) MainCameraController::Instance().SetZoomManual(kCelebrationZoom);
  PlayWinAnimation(side);
}

void BattleManager::PlayWinAnimation(int side) {
  for (const Ref<CrewMember>& member : GetCrewMembers(side)) member->SetWinAnimation();
}

void BattleManager::OnGameEnded(bool won) {
  if (std::exchange(m_ResultIsIn, true)) return;
  // CrewShotAI can come here without any ending having played, so the flag is set here too and no
  // sequence can start afterwards.
  GameEnded = m_EndingHasBegun = true;
  StopTurnCounter();
  SoundManager::Instance().StopMusic();
  GameManager::Log("Game endeddddddddddddddddd");

  // The streak counts the wins that the statistics count, so that the tutorial's battle, which they leave out, does
  // not start one: the profile shows both side by side.
  int& streak = Locate::Player().WINSTREAKS;
  streak = MissionsManager::Instance().ReturnMatchData().Won ? streak + 1 : 0;

  const BasicEconomy& economy = *GameManager::Instance().BacicEconomy;
  // Worked out before the request, because the error reply carries no statistics to show.
  const BasicEconomy::MatchRewards usual = won ? economy.MatchWinVariables : economy.MatchLoseVariables;
  Locate::Services().MatchFinished(
      MissionsManager::Instance().ReturnMatchData(),
      [this, won](const MatchFinishResult& result) { OnMatchCounted(won, result); },
      [this, won, usual](const GameServiceError&) {
        // On an error the usual rewards are only passed to the screen. The steps of
        // OnMatchCounted, such as saving the finished tutorial and announcing the score, do not
        // run.
        StartRoutine(ShowEndGameUI(won, usual.SoftCurrency, usual.Score));
      });
}

void BattleManager::OnMatchCounted(bool won, const MatchFinishResult& result) {
  PlayStatistics& statistics = *result.Statistics;
  // Both gains are added for the leaderboard and the screen: 20 and 5 would give 25.
  const int score = statistics.StaticScoreGain + statistics.SpecialShotsScoreGain;
  const int soft = statistics.CurrencyChanges["SC"];

  // Saved in the same frame as the match count, or quitting now would repeat the tutorial as the second match.
  Locate::Player().UserVars.TutorialFinished = true;
  Locate::Data().SaveUserData();

  // Only a win in a normal match moves the world map's count.
  if (won && BattleType() == MatchType::Normal) {
    WorldMapManager& map = WorldMapManager::Instance();
    map.SetAcquiredWin(AddToCount(map.AcquiredWin(), 1));
  }
  LeaderboardManager::OnScoreAdded().Invoke(score);
  StartRoutine(ShowEndGameUI(won, soft, score));
}

Routine BattleManager::ShowEndGameUI(bool won, int soft, int score) {
  m_MatchesPlayed = AddToCount(m_MatchesPlayed, 1);
  // Stored before the delay, so quitting while the last screen is awaited does not lose the match
  // from the count.
  Service<KeyValueStore>().SetInt(MatchKeys::kMatchesPlayed, m_MatchesPlayed);
  co_await Seconds(kEndScreenDelay);
  UiManager::Instance().InGameMenu->InitializeMatchEndComponent(won, soft, score);
}

}  // namespace driftshot
