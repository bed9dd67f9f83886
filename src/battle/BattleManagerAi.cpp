/*
 * Plays the opponent's turn. AIShootCheck draws a booster and then chooses between a team attack
 * and a shot by one member. For the single shot, CrewShotAI tries to fire from where somebody
 * stands, then to walk to a free place, and failing both has raft pieces destroyed and starts over
 * after a pause. A short-lived Probe tells whether a place has a free line, and m_AiBlockedSlots
 * keeps members out whose aim proved blocked this turn. Delayed retries run in m_AiRoutine, which
 * CancelAiTurn stops.
 */
#include "battle/BattleManager.hpp"
#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "core/GameManager.hpp"
#include "core/tools/GetCalc.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/aiming/AimRules.hpp"
#include "data/design/TemplateList.hpp"
#include "effects/placement/MU_Raycast.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

/// Three rays towards the other raft, low, middle and high, that can be held anywhere. It lasts for one decision.
class BattleManager::Probe {
 public:
  static constexpr int kRayCount = 3;
  static constexpr int kHighRay = 2;

  explicit Probe(int side)
      : m_Object(GameManager::Instance().Templates->AI_ShootRaycast.Instantiate()),
        m_Rays(m_Object->Child(OtherSide(side))->GetAllInChildren<MU_Raycast>()) {}
  // The destructor destroys the scene object, so a copy would destroy it a second time.
  Probe(const Probe&) = delete;
  ~Probe() { m_Object->Destroy(); }

  // Moves the one shared object to the place before reading the ray, so an answer holds only for
  // the place asked about last.
  bool IsFree(Vec2 place, int ray) const {
    m_Object->SetPosition(place);
    return !m_Rays.at(ray)->GetRaycastHitStatus();
  }

  bool HasFreeRay(Vec2 place) const {
    for (int ray = 0; ray < kRayCount; ++ray) {
      if (IsFree(place, ray)) return true;
    }
    return false;
  }

 private:
  Ref<SceneObject> m_Object;
  std::vector<Ref<MU_Raycast>> m_Rays;
};

namespace {

/// All but the hammer, which comes last.
constexpr int kAiBoosterKinds = 7;
constexpr int kMostUsesOfABooster = 2;
/// Long enough for the axe to have done its work.
constexpr float kRetryDelay = 1.5f;

constexpr float kTeamAttackPause = 1.f;
constexpr float kTeamAimPose = 0.1f;
constexpr float kTeamAimTick = 0.01f;

bool CarriesLaser(const Ref<CrewMember>& member) { return member->GetHelper()->WeaponAbility == WeaponAbility::Laser; }

}  // namespace

bool BattleManager::Rule_UseBoostersState() { return AiUsesBoosters(Career::FinishedMatches()); }

bool BattleManager::Rule_UseTeamAttackState() { return AiUsesTeamAttack(Career::FinishedMatches()); }

void BattleManager::StockAiBoosters() {
  for (std::size_t slot = 0; slot < m_AiBoosterTypes.size(); ++slot) {
    m_AiBoosterTypes[slot] = Random::Range(0, kAiBoosterKinds);
    // The + 1 is there so that two uses can come up as well as one. Kinds are drawn separately for
    // each slot, so two slots may hold the same one.
    m_AiBoosterAmount[slot] = Random::Range(1, kMostUsesOfABooster + 1);
  }
}

// Empties the slots in order. With amounts of 2 and 1, two calls give the first kind, the third
// gives the second, and a fourth gives kNoBooster.
int BattleManager::GetAiBoostersIndex() {
  for (std::size_t slot = 0; slot < m_AiBoosterTypes.size(); ++slot) {
    if (m_AiBoosterAmount[slot] == 0) continue;
    --m_AiBoosterAmount[slot];
    return m_AiBoosterTypes[slot];
  }
  return kNoBooster;
}

void BattleManager::BoosterCheck() {
  const bool wantsOne = Random::Range(0, 100) <= AiBoosterThreshold(Career::Level());
  // Taking from the stock comes last, behind both conditions, because the call uses a booster up.
  m_AiBoosterIndex = wantsOne && Rule_UseBoostersState() ? GetAiBoostersIndex() : kNoBooster;
}

void BattleManager::AIShootCheck() {
  m_AiBlockedSlots.clear();
  BoosterCheck();
  // The free-space test creates a probe in the scene, so it runs only after the charge, the head
  // count and the rule have passed.
  const bool attacksAsTeam = m_AiTeamAttackScore >= kFullTeamAttack && TeamOf(TeamRound).TeamHealth > 1 &&
                             Rule_UseTeamAttackState() && AI_HasFreeSpaceForTeamAttack() &&
                             !TeamBuildManager::Instance().Rematch;
  if (!attacksAsTeam) return CrewShotAI();

  // AI_ControllAllCrewMembers looks for lasers only when no booster is set, so one drawn above
  // must not linger.
  m_AiBoosterIndex = kNoBooster;
  TeamAttackAbility::Instance().UseTeamAttack(true);
}

bool BattleManager::AI_HasFreeSpaceForTeamAttack() const {
  const Probe probe(TeamRound);
  return std::ranges::all_of(GetCrewMembers(TeamRound), [&](const Ref<CrewMember>& member) {
    return probe.IsFree(member->Object().Position2D(), Probe::kHighRay);
  });
}

// Shuffling before the dead are dropped leaves the living in random order: 2, 0, 1 with slot 0
// dead gives 2, 1. Callers take the front as a random pick.
std::vector<int> BattleManager::ShuffledLivingSlots(int side) const {
  std::vector<int> slots{0, 1, 2};
  GetCalc::ShuffleInt(slots);
  std::erase_if(slots, [&](int slot) { return IsDead(side, slot); });
  return slots;
}

Ref<SceneObject> BattleManager::GetAiTarget(int side) const {
  const std::vector<int> slots = ShuffledLivingSlots(OtherSide(side));
  return slots.empty() ? nullptr : TeamOf(OtherSide(side)).PlayersList[slots.front()];
}

void BattleManager::CrewShotAI() {
  const std::vector<int> living = ShuffledLivingSlots(TeamRound);
  // With nobody left to shoot, the match ends here as the player's win.
  if (living.empty()) {
    GameEnded = true;
    return OnGameEnded(true);
  }
  std::vector<int> order = living;
  std::erase_if(order, [&](int slot) { return std::ranges::find(m_AiBlockedSlots, slot) != m_AiBlockedSlots.end(); });

  const Probe probe(TeamRound);
  // If everybody is blocked, the order is empty and the first step fails at once. The second then
  // gets all the living, so that somebody can still walk to a new place.
  if (CrewShotAI_Step1_TryToShoot(probe, order) ||
      CrewShotAI_Step2_MoveToNewPosition(probe, order.empty() ? living : order)) {
    return;
  }
  m_AiRoutine = StartRoutine(TryToShootAgain());
}

void BattleManager::PassBlockedAiShot() {
  const int slot = TeamPlayerIndex[TeamRound];
  ActiveMember()->RemoveWeapon();
  m_AiBlockedSlots.push_back(slot);
  // A frame later, so that the blocked shooter's own aiming has ended first.
  m_AiRoutine = StartRoutine([](BattleManager& battle) -> Routine {
    // The manager comes in as a parameter and not as a capture: the lambda object is gone when the
    // statement ends, but the routine resumes a frame later.
    co_await NextFrame();
    battle.CrewShotAI();
  }(*this));
}

bool BattleManager::CrewShotAI_Step1_TryToShoot(const Probe& probe, const std::vector<int>& order) {
  for (const int slot : order) {
    if (!probe.HasFreeRay(TeamOf(TeamRound).PlayersList[slot]->Position2D())) continue;
    // Set before the shot, because StartShootAI finds its shooter through the active slot.
    TeamPlayerIndex[TeamRound] = slot;
    StartShootAI();
    return true;
  }
  return false;
}

void BattleManager::StartShootAI() { ActiveMember()->AiShoot(); }

bool BattleManager::CrewShotAI_Step2_MoveToNewPosition(const Probe& probe, const std::vector<int>& order) {
  _TeamBuild->ShowSwapPositions(TeamRound);
  for (const Ref<SceneObject>& marker : _TeamBuild->GetSwapPositionObjects()) {
    if (!probe.HasFreeRay(marker->Position2D())) continue;
    // The order is shuffled, so its front is a random walker.
    TeamPlayerIndex[TeamRound] = order.front();
    // From a new place it may shoot again.
    std::erase(m_AiBlockedSlots, order.front());
    _TeamBuild->SetNewFixedPosition(ActiveMember(), marker->Position2D());
    return true;
  }
  _TeamBuild->RemoveSwapPositionsUI();
  return false;
}

Routine BattleManager::TryToShootAgain() {
  // Asks the living in random order and stops at the first who reports success. Even if none does,
  // the wait and the new attempt follow, so this can repeat every 1.5 seconds.
  for (const int slot : ShuffledLivingSlots(TeamRound)) {
    if (TeamOf(TeamRound).Member(slot)->DestroyRaftPieces()) break;
  }
  // With the pieces gone, everybody may try again.
  m_AiBlockedSlots.clear();
  co_await Seconds(kRetryDelay);
  CrewShotAI();
}

Routine BattleManager::AI_ControllAllCrewMembers() {
  const int side = TeamRound;
  for (int slot = 0; slot < kRaftCrewSize; ++slot) {
    if (IsDead(side, slot)) continue;
    TeamOf(side).Member(slot)->ControllPlayerState(true);
    TeamPlayerIndex[side] = slot;
  }
  co_await Seconds(kTeamAttackPause);

  // Lasers fire level.
  const bool firesLasers =
      m_AiBoosterIndex == kNoBooster && std::ranges::count_if(GetCrewMembers(side), CarriesLaser) >= 2;
  if (!firesLasers) co_await RaiseTeamAim();
  co_await Seconds(kTeamAttackPause);

  // Counted only now, so that nobody is waited for who has fallen in meanwhile.
  const std::vector<Ref<CrewMember>> crew = GetCrewMembers(side);
  // Both counters must match the number of members who fire below.
  m_CrewCounterShots = m_CrewCounterProjectiles = static_cast<int>(crew.size());
  m_ShotWithTeamAttack = true;
  const auto power = static_cast<float>(Random::Range(14, 16));
  for (const Ref<CrewMember>& member : crew) member->AI_TeamAttack(power, side);
  // Spent only once the shots are off; a routine stopped during the waits above leaves the charge
  // full.
  m_AiTeamAttackScore = 0.f;
}

Routine BattleManager::RaiseTeamAim() {
  const float step = Random::Range(0.0075f, 0.01f);
  // The pose falls by one random step per tick and may end just under the limit: from 0.105, a
  // step of 0.01 gives 0.095. The crew is read anew each tick, so a member who dies drops out. The
  // zoom runs from 0 at the level pose towards 1 at pose 0, which this loop stops short of.
  for (float pose = kLevelPose; pose > kTeamAimPose;) {
    co_await RealSeconds(kTeamAimTick);
    pose -= step;
    for (const Ref<CrewMember>& member : GetCrewMembers(TeamRound)) member->AI_TeamControl(pose);
    MainCameraController::Instance().SetZoom(InverseLerp(kLevelPose, 0.f, pose));
  }
}

void BattleManager::CancelAiTurn() {
  // The routine goes first, so that it cannot plan another walk after the planned ones are
  // cancelled.
  m_AiRoutine.Stop();
  _TeamBuild->CancelPlannedWalks();
  TeamAttackState[kOpponentSide] = false;
}

void BattleManager::AiUsePlayerEmoji(Sprite sprite) {
  constexpr float kShownFor = 2.f;
  // The sprite is captured by value, since the callback runs 1 to 1.4 seconds after this call has
  // returned.
  After(Random::Range(1.f, 1.4f), [sprite] { BattleTopBar().ShowEmojiUI(sprite, kShownFor, kOpponentSide); });
}

}  // namespace driftshot
