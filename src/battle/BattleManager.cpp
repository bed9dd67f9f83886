#include "battle/BattleManager.hpp"

namespace driftshot {

void BattleManager::Initialize() {}
void BattleManager::OnStart() {}
void BattleManager::OnDisable() {}
void BattleManager::Update() {}

}  // namespace driftshot
