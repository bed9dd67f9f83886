/*
 * Hands the kind of the coming match to the missions, the store, the battle and the team builder
 * in one go, so that all four agree before a lobby opens.
 */
#include "battle/setup/NextMatch.hpp"

#include "battle/BattleManager.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/screen/MessageBattleLobbyVersus.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/design/TemplateList.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/missions/MissionsManager.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {

void SetupMatchData(MatchType type) {
  MissionsManager::Instance().InitialiseMatchFinishedData(type);
  // Stored by its name, because `IsBossModeStored` compares this text with `EnumName`.
  Service<KeyValueStore>().SetString(MatchKeys::kMode, std::string(EnumName(type)));
  BattleManager::SetBattleType(type);
  TeamBuildManager::Instance().CurrentMatchType = type;
}

void OpenBattleLobbyVersus(MatchType type) {
  // Comes before the popup is made, so the lobby fills itself in with the new match already
  // described.
  SetupMatchData(type);
  const Template& lobby = GameManager::Instance().Templates->MessageBattleLobbyVersus;
  PopUpManager::Instance().ShowSimple<MessageBattleLobbyVersus>(lobby)->SetData();
}

}  // namespace driftshot
