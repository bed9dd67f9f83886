/*
 * Keeps two separate states: the player's active missions and the tally of the match in play.
 * InitialiseManager supplies the first, from which the queries, remaining times and badges are
 * worked out. InitialiseMatchFinishedData resets the second, and the calls that follow add to it
 * until it is read through ReturnMatchData. The tally calls do not move a mission's progress; hits
 * pass through flags that OnRoundFinish turns into counts.
 */
#include "data/missions/MissionsManager.hpp"

#include <algorithm>

#include "data/Locate.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/saves/DataController.hpp"
#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

// The badges stand in the order of TimeScope, whose number is the index. AllTime has none and
// makes at() throw, so it has to be split into its scopes first.
BadgeTag BadgeOf(TimeScope scope) {
  constexpr std::array kBadges{BadgeTag::Missions_Daily, BadgeTag::Missions_Weekly, BadgeTag::Missions_Monthly};
  return kBadges.at(static_cast<size_t>(scope));
}

}  // namespace

void MissionsManager::InitialiseManager(std::shared_ptr<MissionsResult> result) {
  // An unreadable time counts as now, so the stored remaining times then run from this moment.
  m_LastDownloadedTime = ParseDateTime(result->LastTimeLoaded).value_or(WallClock::Now());
  m_MissionItems = result->Missions;
  m_DailyLootBoxGranted = result->DailyLootBoxGranted;
  m_WeeklyLootBoxGranted = result->WeeklyLootBoxGranted;
  m_MonthlyLootBoxGranted = result->MonthlyLootBoxGranted;
  Locate::Data().SaveMissions(*result);
}

std::shared_ptr<Mission> MissionsManager::ReturnFirstAvailableMission() const {
  const auto found = std::ranges::find_if_not(m_MissionItems, &Mission::IsAchieved);
  return found == m_MissionItems.end() ? nullptr : *found;
}

int MissionsManager::ReturnAchievedAmount(TimeScope scope) const {
  return static_cast<int>(std::ranges::count_if(ReturnMissions(scope), &Mission::IsAchieved));
}

// Also true for a scope without missions, since all_of holds for an empty list.
bool MissionsManager::AreMissionsComplete(TimeScope scope) const {
  return std::ranges::all_of(ReturnMissions(scope), &Mission::IsAchieved);
}

bool MissionsManager::ReturnIsLootBoxGranted(TimeScope scope) const {
  switch (scope) {
    case TimeScope::Daily: return m_DailyLootBoxGranted;
    case TimeScope::Weekly: return m_WeeklyLootBoxGranted;
    case TimeScope::Monthly: return m_MonthlyLootBoxGranted;
    default: return false;
  }
}

bool MissionsManager::HasRewardWaiting() const {
  return std::ranges::any_of(kMissionScopes, [this](TimeScope scope) { return HasRewardWaiting(scope); });
}

bool MissionsManager::HasRewardWaiting(TimeScope scope) const {
  const auto isClaimable = [](const auto& mission) { return mission->IsAchieved() && !mission->RewardHasClaimed; };
  if (std::ranges::any_of(ReturnMissions(scope), isClaimable)) return true;
  return AreMissionsComplete(scope) && !ReturnIsLootBoxGranted(scope);
}

void MissionsManager::HasRewardWaitingCheck(TimeScope scope) const {
  const auto scopes =
      scope == TimeScope::AllTime ? std::vector(kMissionScopes.begin(), kMissionScopes.end()) : std::vector{scope};
  HighlighterManager& badges = HighlighterManager::Instance();
  // Clears first, as ActivateNotification only adds. With true instead of false the id would join
  // the never-show list, and the badge could not come back.
  for (const TimeScope each : scopes) badges.DeactivateNotification(EnumName(BadgeOf(each)), false);
  for (const TimeScope each : scopes) {
    if (HasRewardWaiting(each))
      badges.ActivateNotification(EnumName(BadgeOf(each)), badges.Missions_Tags(BadgeOf(each)));
  }
}

TimeSpan MissionsManager::ReturnMissionRemainingTime(TimeScope scope) const {
  const auto first = std::ranges::find(m_MissionItems, scope, &Mission::Scope);
  if (first == m_MissionItems.end()) return {};
  // With 5 hours left at the load, this gives 3 hours after 2 have passed, and minus 1 after 6.
  // The scope's first mission speaks for all of them.
  return (*first)->RemainingTime() - (WallClock::Now() - m_LastDownloadedTime);
}

BoosterUsage* MissionsManager::FindUsage(std::string_view boosterId) {
  const auto found = std::ranges::find(m_MatchFinishedData.BoostersUsage, boosterId, &BoosterUsage::ItemId);
  return found == m_MatchFinishedData.BoostersUsage.end() ? nullptr : &*found;
}

void MissionsManager::BoosterUse(std::string_view id) {
  if (!FindUsage(id)) m_MatchFinishedData.BoostersUsage.push_back({.ItemId = std::string(id)});
  // Searches again because adding an entry may move the vector's storage. A first use adds the
  // entry with 0 uses, and this makes it 1.
  ++FindUsage(id)->Uses;
}

void MissionsManager::WeaponUse(std::string_view id) {
  if (std::ranges::count(m_MatchFinishedData.WeaponsUsed, id) == 0) m_MatchFinishedData.WeaponsUsed.emplace_back(id);
}

// Sets a flag, not a count, so several hits with one booster in a round count once, and the last
// booster named gets the credit.
void MissionsManager::Hit(bool isWeapon, std::string_view id) {
  (isWeapon ? m_WeaponHasHit : m_BoosterHasHit) = true;
  (isWeapon ? m_lastWeaponId : m_LastBoosterId) = id;
}

void MissionsManager::OnRoundFinish() {
  // With both flags set, this call credits the booster and leaves the weapon's flag up for a later
  // call. A booster without an entry from BoosterUse gets no count.
  if (std::exchange(m_BoosterHasHit, false)) {
    if (BoosterUsage* usage = FindUsage(m_LastBoosterId)) ++usage->Hits;
  } else if (std::exchange(m_WeaponHasHit, false)) {
    ++m_MatchFinishedData.WeaponHit;
  }
}

void MissionsManager::EnemyCrewMemberEliminated() {
  ++m_MatchFinishedData.EnemyCrewMemberEliminates;
  Log::Info("Enemy crewmember Dead {}", m_MatchFinishedData.EnemyCrewMemberEliminates);
}

void MissionsManager::OwnCrewMemberEliminated() {
  ++m_MatchFinishedData.CrewMemberLose;
  Log::Info("Own member Dead {}", m_MatchFinishedData.CrewMemberLose);
}

void MissionsManager::PlayerTouchedBarrel() {
  ++m_MatchFinishedData.BarrelsUnsuccessTouchAgainstEnemy;
  Log::Info("I EXPLODED THE BARREL");
}

// Of the four barrel counts, MissionProgress reads only this one.
void MissionsManager::PlayerUsedBarrel() {
  ++m_MatchFinishedData.BarrelsUseAgainstEnemy;
  Log::Info("I HIT THE BALLOONS");
}

void MissionsManager::EnemyTouchedBarrel() {
  ++m_MatchFinishedData.BarrelsUnsuccessTouchAgainstPlayer;
  Log::Info("ENEMY EXPLODED THE BARREL");
}

void MissionsManager::EnemyUsedBarrel() {
  ++m_MatchFinishedData.BarrelsUseAgainstPlayer;
  Log::Info("ENEMY HIT THE BALLOONS");
}

}  // namespace driftshot
