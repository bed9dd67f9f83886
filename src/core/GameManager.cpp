#include "core/GameManager.hpp"

#include "core/singletons/InstanceSlot.hpp"

namespace driftshot {

GameManager& GameManager::Instance() { return *StoredInstance<GameManager>(); }

Ref<GameManager> GameManager::Existing() { return StoredInstance<GameManager>(); }

void GameManager::OnStart() {}
void GameManager::Update() {}

}  // namespace driftshot
