#pragma once

#include <string_view>

#include "core/menus/MenuComponent.hpp"
#include "data/missions/Mission.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class CanvasGroup;
class Label;
class RectTransform;

/// Of `missions`, the unfinished one that is nearest its goal and not yet tracked; the earliest of equals; or none.
std::shared_ptr<Mission> NearestMission(const MissionList& missions, const MissionList& tracked);

/// The top bar's card that slides in to show how far the missions nearest their goals have come.
class MissionTracker : public MenuComponent {
 public:
  /// Where the card waits, off the screen.
  static constexpr float kHiddenX = -620.f;
  static constexpr float kBarWidth = 317.f;

  explicit MissionTracker(Menu& menu);

  /// Chooses the missions, and shows the first.
  void UpdateTrackedMission();
  static std::shared_ptr<Mission> GetAutomaticMission(TimeScope timeScope, const MissionList& tracked);
  /// Slides the card in or out.
  void MissionButtonPressed();
  /// Shows the next tracked mission, if there is any.
  void SelectMission();
  /// Shows off, for a few seconds, each tracked mission of that type.
  void CheckForInMatchMissionsUpdate(std::string_view type);

 private:
  static constexpr int MissionToTrack = 2;

  void ShowProgressMade();

  MissionList trackingMissions;
  int MissionSelected = 0;
  bool m_MissionTabOpen = false;

  Ref<CanvasGroup> m_MissionsTabCanvasGroup;
  Ref<RectTransform> m_MissionPivot;
  Sequence m_MissionPivotSeq;
  Ref<Label> m_MissionText;
  Ref<Label> m_MissionProgressText;
  Ref<SceneObject> m_MissionBarPivot;
};

}  // namespace driftshot
