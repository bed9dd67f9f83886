// The facade's reckoning at the end of a match.
#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/design/BasicEconomy.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/missions/MissionRules.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/Counts.hpp"
#include "data/saves/DataController.hpp"
#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

const BasicEconomy::MatchRewards& PayFor(const MatchFinishRequest& match) {
  const BasicEconomy& economy = *GameManager::Instance().BacicEconomy;
  return match.Won ? economy.MatchWinVariables : economy.MatchLoseVariables;
}

/// Everything but the level. What is not carried over here, such as the win streak, starts again from 0.
PlayStatistics StatisticsAfter(const MatchFinishRequest& match, const PlayStatistics& before, int scoreBefore) {
  const BasicEconomy::MatchRewards& pay = PayFor(match);
  const int specialScore = SpecialShotsScore(match);
  return {.TotalScore = AddToScore(AddToScore(scoreBefore, pay.Score), specialScore),
          .TotalMatch = AddToCount(before.TotalMatch, 1),
          .TotalWin = AddToCount(before.TotalWin, match.Won ? 1 : 0),
          .StaticScoreGain = pay.Score,
          .SpecialShotsScoreGain = specialScore,
          .DailyGrantedLootBoxes = before.DailyGrantedLootBoxes,
          .CurrencyChanges = {{"SC", pay.SoftCurrency}}};
}

}  // namespace

void GameServiceController::MatchFinished(const MatchFinishRequest& matchData, ResultCallback<MatchFinishResult> result,
                                          ErrorCallback) {
  const PlayerDataSO& player = Locate::Player();
  const auto statistics =
      std::make_shared<PlayStatistics>(StatisticsAfter(matchData, *GetStatistics(), player.SCORE()));
  statistics->Level = ReturnPlayerLevelScore(statistics->TotalScore).Level;
  Log::Info("PREV LEVEL : {} - NEW? : {}", player.PlayerLvl(), statistics->Level);

  InitializeStatistics(statistics);
  // The player data hears of the pay with the rest of the result, below.
  InitializeVirtualCurrencies(
      {{"SC", AddToCount(api().GetUserCurrencyAmount(CurrencyType::SC), PayFor(matchData).SoftCurrency)},
       {"HC", api().GetUserCurrencyAmount(CurrencyType::HC)}});
  PrepareMissions(matchData);

  const MatchFinishResult outcome{api().GetMissions(), statistics};
  MatchFinishedCallSuccess(outcome);
  // The coins and missions are saved by now, so a fault in the caller's screen must not cost the score as well.
  if (result) Contain(this, [&] { result(outcome); });
  Locate::Data().SaveBasicUserInfoData();
}

PlayerLevel GameServiceController::ReturnPlayerLevelScore(int score) const {
  const PlayerLevel* reached = GetPlayerLevel();
  for (const PlayerLevel& level : GetAllPlayerLevels()) {
    if (score >= level.Required) reached = &level;
  }
  return reached ? *reached : PlayerLevel{.Level = GetActualPlayerLevel()};
}

void GameServiceController::PrepareMissions(const MatchFinishRequest& matchData) {
  const auto record = api().GetMissions();
  for (const auto& mission : record->Missions) {
    mission->Achieved =
        AddToProgress(mission->Achieved, MissionProgress(mission->Type, matchData, PayFor(matchData).SoftCurrency));
  }
  Locate::Data().SaveMissions(*record);
}

void GameServiceController::MatchFinishedCallSuccess(const MatchFinishResult& result) {
  OnGetMissionsSuccess(result.Missions);
  UpdateUserCurrencies();
  Locate::Player().SetScore(result.Statistics->TotalScore);
  Locate::Player().SetPlayerLvl(result.Statistics->Level, true);
}

}  // namespace driftshot
