/*
 * Picks up to two unfinished missions and shows them one at a time on a sliding card.
 * UpdateTrackedMission fills the list, and SelectMission draws the mission under the cursor and
 * then moves the cursor on, so between calls MissionSelected names the next one to show. When a
 * mission's type is reported, the cursor is set to it, the card opens, and delayed calls draw the
 * progress and close the card again.
 */
#include "battle/screen/MissionTracker.hpp"
#include "battle/screen/BattleTopBarNames.hpp"

#include <fmt/format.h>

#include "core/locale/LocaleManager.hpp"
#include "data/missions/MissionsManager.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kSecondsBeforeProgress = 1.f;
constexpr float kSecondsOnShow = 3.4f;
constexpr float kSwollenScale = 1.2f;
constexpr float kSwellSeconds = 0.5f;

// Drops the fraction: 7.5 of 10 leaves 2, the same as 8 of 10, and so counts as a tie.
int RemainingOf(const Mission& mission) {
  return static_cast<int>(static_cast<float>(mission.Amount) - mission.Achieved);
}

}  // namespace

std::shared_ptr<Mission> NearestMission(const MissionList& missions, const MissionList& tracked) {
  std::shared_ptr<Mission> nearest;
  for (const auto& mission : missions) {
    // Compares pointers, so a mission counts as tracked only if it is the same object.
    if (mission->IsAchieved() || std::ranges::count(tracked, mission) > 0) continue;
    if (!nearest || RemainingOf(*mission) < RemainingOf(*nearest)) nearest = mission;
  }
  return nearest;
}

MissionTracker::MissionTracker(Menu& menu)
    : MenuComponent(menu, BattleTopBarNames::kPanel),
      m_MissionsTabCanvasGroup(Find<CanvasGroup>(BattleTopBarNames::kMissionsTab)),
      m_MissionPivot(Find<RectTransform>(BattleTopBarNames::kMissionPivot)),
      m_MissionText(Find<Label>(BattleTopBarNames::kMissionText)),
      m_MissionProgressText(Find<Label>(BattleTopBarNames::kProgressText)),
      m_MissionBarPivot(Find(BattleTopBarNames::kMissionBarPivot)) {
  BindButton(BattleTopBarNames::kMissionToggleButton, {this, &MissionTracker::MissionButtonPressed});
  BindButton(BattleTopBarNames::kMissionPivot, {this, &MissionTracker::SelectMission});
  m_MissionPivot->SetAnchoredPosition({kHiddenX, 0.f});
}

void MissionTracker::UpdateTrackedMission() {
  trackingMissions.clear();
  MissionSelected = 0;
  for (int i = 0; i < MissionToTrack; ++i) {
    // Each slot starts again at the first scope, and a later scope gets a turn only when the
    // earlier ones have nothing left. If the first scope holds two unfinished missions, both slots
    // go to it.
    for (const TimeScope scope : kMissionScopes) {
      const auto mission = GetAutomaticMission(scope, trackingMissions);
      if (!mission) continue;
      trackingMissions.push_back(mission);
      break;
    }
  }
  SelectMission();
}

std::shared_ptr<Mission> MissionTracker::GetAutomaticMission(TimeScope timeScope, const MissionList& tracked) {
  return NearestMission(MissionsManager::Instance().ReturnMissions(timeScope), tracked);
}

void MissionTracker::MissionButtonPressed() {
  m_MissionTabOpen = !m_MissionTabOpen;
  m_MissionsTabCanvasGroup->SetBlocksRaycasts(m_MissionTabOpen);
  // A slide still under way is stopped, or two would pull the card in opposite directions.
  m_MissionPivotSeq.Kill();
  m_MissionPivotSeq =
      Sequence(this)
          .Append(TweenAnchoredX(m_MissionPivot, m_MissionTabOpen ? 0.f : kHiddenX, kSlideSeconds).Eased(Ease::InFlash))
          .Join(TweenAlpha(m_MissionsTabCanvasGroup, m_MissionTabOpen ? 1.f : 0.f, kSlideSeconds));
}

void MissionTracker::SelectMission() {
  if (trackingMissions.empty()) return;

  const Mission& mission = *trackingMissions[MissionSelected];
  LocaleManager::SetLocaGlobal(m_MissionText, mission.Type, mission.DisplayName, {std::to_string(mission.Amount)});
  m_MissionProgressText->SetText(fmt::format("{}/{}", static_cast<int>(mission.Achieved), mission.Amount));
  // The bar is shifted left by the part still missing: at 25 percent by 0.75 of 317, which is
  // -237.75. The clamp keeps it in place beyond 100 percent.
  m_MissionBarPivot->SetLocalPosition(Vec2(-kBarWidth * Clamp01(1.f - mission.ProgressPercent() / 100.f), 0.f));
  // The early return on an empty list also keeps this from dividing by zero.
  MissionSelected = (MissionSelected + 1) % std::ssize(trackingMissions);
}

void MissionTracker::CheckForInMatchMissionsUpdate(std::string_view type) {
  for (int i = 0; i < std::ssize(trackingMissions); ++i) {
    if (trackingMissions[i]->Type != type) continue;
    MissionSelected = i;
    // The call toggles, so without the check it would close a card that is already open.
    if (!m_MissionTabOpen) MissionButtonPressed();
    DelayedCall(this, kSecondsBeforeProgress, [this] { ShowProgressMade(); }).Unscaled();
  }
}

void MissionTracker::ShowProgressMade() {
  SelectMission();
  // Two yoyo loops swell the card and shrink it back, one second in all.
  TweenScale(m_MissionPivot->Object(), kSwollenScale, kSwellSeconds).From(1.f).Loops(2, LoopType::Yoyo);
  DelayedCall(this, kSecondsOnShow, [this] {
    // The player may have closed the card meanwhile; toggling would then open it again.
    if (m_MissionTabOpen) MissionButtonPressed();
  }).Unscaled();
}

}  // namespace driftshot
