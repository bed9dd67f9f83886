#pragma once

#include <array>

#include "engine/scene/Component.hpp"
#include "home/profile/PlayerProfileData.hpp"

namespace driftshot {

class Button;
class Image;
class Label;
class RectTransform;

/// The body of a profile: the captain's card and statistics, and the raft with its crew and their equipment.
class PlayerInfoWindow : public Component {
 public:
  /// Finds the widgets that go by name, and fills them.
  void InitializeWindow(const PlayerProfileData& profile);
  void SetuPlayerParameters(const PlayerProfileData& profile);
  void UpdateInfo(const PlayerProfileData& profile) { SetuPlayerParameters(profile); }
  void SetVisibleRaftSprites(bool visible);

  Ref<PlayerPersonalInfo> m_PlayerPersonalInfo;

  // Set by the template

  Ref<RectTransform> InfoLayout;
  Ref<Label> m_ScoreAmountText;
  Ref<Label> AllTimeRankingText;
  Ref<Label> TotalWinsValueText;
  Ref<Label> WinStreaksText;
  // Only the player's own profile shows these three.
  Ref<SceneObject> WinChanceContainer;
  Ref<Button> EditButton;
  Ref<Button> LevelStepButton;

 private:
  void ActionButtonSetup(const PlayerProfileData& profile) const;
  void UpdateUserInfo(const PlayerProfileData& profile) const;
  void PopulateUserMatchInfo(const PlayerProfileData& profile) const;
  void UpdateRaftPanel(const UserData& captain);
  void SpawnRaft(const UserData& captain);
  void UpdateRaftPanelEquipedBooster(const UserData& captain) const;
  void UpdateRaftPanelEquipedWeapons(const UserData& captain) const;

  Ref<SceneObject> m_RaftPivot;
  Ref<SceneObject> m_SpawnedRaftHull;
  std::array<Ref<Image>, 3> m_EquipedWeapons;
  std::array<Ref<Image>, 3> m_EquipedBoosters;
};

}  // namespace driftshot
