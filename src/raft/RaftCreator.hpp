#pragma once

#include <array>
#include <string>

#include "data/player/UserData.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class BoatSlot;
class Image;
class Raft;

/// A panel that shows the player's raft in small, beside the equipped weapons and boosters. It never mends or saves.
class RaftCreator : public Component {
 public:
  using ItemIds = std::array<std::string, 3>;

  /// Finds the panel's parts by their names, and fills them in.
  void InitializeWindow(const UserData& playerUserData);
  void UpdateRaftPanel(const UserData& playerData);
  void SpawnRaft(const UserData& playerData);
  void UpdateRaftPanelEquipedWeapons(const ItemIds& weapons);
  void UpdateRaftPanelEquipedBooster(const ItemIds& boosters);
  void SetVisibleRaftSprites(bool isVisible) { m_RaftPivot->SetActive(isVisible); }

  // These put the build with that index, or a part of it, on a hull.

  static void LoadRaftPieces(Raft& raft, int teamIndex, int materialIndex, const RaftDataMap& raftData,
                             int currentRafType);
  static void LoadSticker(Raft& raft, Ref<BoatSlot> slot, int counter, const RaftDataMap& raftData, int curType);
  static void LoadRaftCharacters(Raft& raft, const RaftDataMap& raftData, int curType);

 private:
  void OnStart() override;

  Ref<SceneObject> m_RaftPivot;
  std::array<Ref<Image>, 3> m_EquipedWeapons;
  std::array<Ref<Image>, 3> m_EquipedBoosters;
  Ref<SceneObject> m_SpawnedRaftHull;
};

}  // namespace driftshot
