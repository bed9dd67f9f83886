/*
 * Holds the game-wide state that other code reaches through one stored instance: the current
 * state, pausing, saving, the special shot's charge and the timer for rewarded gifts. The timer is
 * started with an action, counted up by frame time, and ends itself once its span has passed.
 */
#include "core/GameManager.hpp"

#include "core/ActionQueue.hpp"
#include "core/singletons/InstanceSlot.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "engine/host/Device.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

constexpr float kSecondsBetweenGifts = 900.f;

struct SceneListeners {
  Event<Scenes> loaded;
};

}  // namespace

GameManager& GameManager::Instance() { return *StoredInstance<GameManager>(); }

Ref<GameManager> GameManager::Existing() { return StoredInstance<GameManager>(); }

// Kept in a service and not in the manager, so listeners can subscribe while no instance exists.
Event<Scenes>& GameManager::OnGameManagerSceneLoaded() { return Service<SceneListeners>().loaded; }

void GameManager::SetState(GameState state) {
  // Set before the event, so that listeners who ask for the state get the new one.
  m_CurrentGameState = state;
  OnStateChange.Invoke();
}

void GameManager::PauseGame() {
  Time::SetScale(0.f);
  SoundManager->Mute();
}

void GameManager::UnPauseGame() {
  Time::SetScale(1.f);
  SoundManager->UnMute();
}

void GameManager::QuitGame() { Service<Device>().RequestQuit(); }

void GameManager::SaveRaftUserData(const Action& success, const Action& fail, bool /*setData*/) {
  try {
    DataController->SaveUserData();
  } catch (...) {
    RunIfSet(fail);
    // Rethrown after `fail` has run, so the caller must still expect the exception. `success` runs
    // outside the try block, and an error it throws does not set off `fail`.
    throw;
  }
  RunIfSet(success);
}

void GameManager::AddSpecialShotScore(float amount) {
  float& score = Player->UserVars.SpecialShotScore;
  // The sum is held between 0 and the maximum, so a negative amount can drain the charge but not
  // push it below 0.
  score = std::clamp(score + amount, 0.f, m_MaxSpecialAttackScore);
}

float GameManager::GetSpecialShotFillAmount() const {
  return Clamp01(Player->UserVars.SpecialShotScore / m_MaxSpecialAttackScore);
}

void GameManager::BeginRewardedAdCounter(Action onElapsed) {
  m_RewardedAdCounter = 0.f;
  m_StartRewardedAdSequence = false;
  m_StartRewardedAdCounter = true;
  m_RewardedAdAction = std::move(onElapsed);
}

void GameManager::CountRewardedAd() {
  m_RewardedAdCounter += Time::Delta();
  if (m_RewardedAdCounter < kSecondsBetweenGifts) return;
  // The action runs only if the span ends in the main menu. In another scene the count is reset
  // all the same, without running it.
  if (LoadSceneManager::Instance().ReturnCurrentScene() == Scenes::MainMenu) RunIfSet(m_RewardedAdAction);
  ResetRewardedDeliveryAdCounter();
}

void GameManager::ResetRewardedDeliveryAdCounter() {
  m_RewardedAdCounter = 0.f;
  // The reverse of the flags that `BeginRewardedAdCounter` sets, which marks the count as over
  // until that is called again.
  m_StartRewardedAdSequence = true;
  m_StartRewardedAdCounter = false;
}

}  // namespace driftshot
