#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/setup/InfoCardData.hpp"
#include "battle/setup/MatchSetUp.hpp"
#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class Camera;
class MessageBattleLobbyVersus;
enum class MatchType;
struct UserData;
struct UserDataWrapped;

/// The opponent that was found. A premade one leaves it empty.
struct TeamData {
  std::string UserID;
  std::string DisplayName;
  int PlayerLeve = 0;
};

/// Chooses the next opponent, stores the choice for the battle, and shows both rafts on a stage of its own, far from
/// any scene, whose two cameras the lobby looks through. It lasts for the whole run.
class TeamBuildManager : public SingletonObj<TeamBuildManager> {
 public:
  /// Prepares both teams, fills the lobby's cards, and has called `OnComplete` by the time that it returns.
  /// Both arguments may be empty.
  void SetupSimpleTeams(const std::function<void(const TeamData&)>& OnComplete,
                        Ref<MessageBattleLobbyVersus> messageBattleLobby);
  /// Clears the stage.
  void CleanRafts();

  std::shared_ptr<UserDataWrapped> RealEnemyData;
  MatchType CurrentMatchType{};
  /// The coming match is a replay, in which the opponent makes no team attack.
  bool Rematch = false;

  // Set by the scene
  /// The lobby shows their `Picture()`.
  Ref<Camera> LeftCameraRenderer;
  Ref<Camera> RightCameraRenderer;
  std::array<Ref<SceneObject>, 2> RaftPivots;

  /// The hulls on the stage.
  std::array<Ref<SceneObject>, 2> Rafts;
  /// The weapons of the stored opponent's crew, by slot.
  std::vector<std::string> m_RealPlayEnemyWeapon;

 private:
  void OnCreate() override;

  void SetupPlayer();
  void SpawnRaftData(int teamIndex);
  Ref<SceneObject> BuildRaftHull(int teamIndex);
  void BuildRaftPieces(int teamIndex);
  void BuildRaftMembers(int teamIndex);

  void SetupPremadeAI();
  void BuildRaftHull_ForAI(int teamIndex);
  void BuildRaftPieces_ForAI(int teamIndex);
  void BuildRaftMembers_ForAI(int teamIndex);

  TeamData SetupStoredOpponent();
  void OnGetEnemyPlayerData(const std::string& clanName, UserDataWrapped& data, int teamIndex);
  void SpawnRaft_EnemyPlayer(const UserData& playerData, int teamIndex);

  void AddRaftCrewMembersToList(int teamIndex);
  void SlideIn(int teamIndex);
  void ShowCard(int teamIndex, const InfoCardData& card);

  Ref<MessageBattleLobbyVersus> m_MsgBattleLobby;
  PremadeChoice m_AiRaft;
};

}  // namespace driftshot
