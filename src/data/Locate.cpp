/*
 * Each call reads the GameManager singleton again and dereferences its pointer, which must
 * therefore already be set.
 */
#include "data/Locate.hpp"

#include "core/GameManager.hpp"

namespace driftshot {

PlayerDataSO& Locate::Player() { return *GameManager::Instance().Player; }

GameServiceController& Locate::Services() { return *GameManager::Instance().GameServiceClr; }

DataController& Locate::Data() { return *GameManager::Instance().DataController; }

}  // namespace driftshot
