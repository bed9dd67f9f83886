/*
 * Readies both sides of the next match: it empties the stage, builds the player's raft, then adds
 * either an opponent from the stored users or a premade one. What is chosen is written to the
 * key-value store as well as shown. A raft goes up in a fixed order of hull, pieces and crew,
 * because the later steps find the hull through `Rafts`. Everything runs within the one call to
 * `SetupSimpleTeams`, and the callback comes last, when both rafts and cards are done.
 */
#include "battle/TeamBuildManager.hpp"

#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/Sides.hpp"
#include "battle/screen/MessageBattleLobbyVersus.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "battle/setup/Mustering.hpp"
#include "battle/setup/OpponentLooks.hpp"
#include "battle/setup/RandomNamesAI.hpp"
#include "core/GameManager.hpp"
#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "data/tables/LocalUsers.hpp"
#include "engine/render/Camera.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/timing/Tween.hpp"
#include "raft/Raft.hpp"
#include "raft/build/RaftAssembly.hpp"
#include "raft/build/Raft_Save_Load.hpp"

namespace driftshot {
namespace {

/// Out of its camera's sight.
constexpr Vec3 kParkedPivot{-10.f, 0.f, 0.f};
constexpr float kSlideSeconds = 0.5f;

constexpr const char* kNoId = "NoID";
constexpr const char* kNoClan = "NoClanName";

InfoCardData PlayersCard() {
  const PlayerDataSO& player = Locate::Player();
  return {.UserName = player.DISPLAYNAME(),
          .UserLevelText = std::to_string(player.PlayerLvl()),
          .UserFlag = player.PLAYERFLAG(),
          .UserAvatarIcon = player.PLAYERAVATAR()};
}

// Writes all four keys whichever kind of opponent was picked, so that nothing of the previous one
// is left behind. The type is 0 for a premade opponent and 1 for a stored one.
void StoreOpponent(int enemyType, const char* serviceId, const char* clanName) {
  KeyValueStore& store = Service<KeyValueStore>();
  store.SetInt(MatchKeys::kEnemyType, enemyType);
  store.SetString(MatchKeys::kServiceId, serviceId);
  store.SetString(MatchKeys::kClanName, clanName);
  store.SetString(MatchKeys::kClanIcon, "");
}

/// Older profiles spell the seven cannons with one N.
void MendCannonId(std::string& weaponId) {
  constexpr int kCannonSkins = 7;
  for (int skin = 0; skin < kCannonSkins; ++skin) {
    // The whole id has to match, so only the endings 0 to 6 are touched: WEAPON_SKIN_CANON_3
    // becomes WEAPON_SKIN_CANNON_3. An id with the new spelling matches none of these and passes
    // through unchanged.
    if (weaponId == fmt::format("WEAPON_SKIN_CANON_{}", skin)) weaponId = fmt::format("WEAPON_SKIN_CANNON_{}", skin);
  }
}

}  // namespace

void TeamBuildManager::OnCreate() {
  SingletonObj::OnCreate();
  // Only the instance that the singleton hands out is kept across scenes; a duplicate is not.
  if (Existing().Get() == this) Object().MakePersistent();
}

void TeamBuildManager::SetupSimpleTeams(const std::function<void(const TeamData&)>& OnComplete,
                                        Ref<MessageBattleLobbyVersus> messageBattleLobby) {
  // Has to precede the cameras' being switched on, since clearing the stage switches them off.
  CleanRafts();
  for (const Ref<Camera>& camera : {LeftCameraRenderer, RightCameraRenderer}) camera->Object().SetActive(true);
  // Kept before the first raft is built, because `ShowCard` sends the cards to this lobby.
  m_MsgBattleLobby = messageBattleLobby;
  SetupPlayer();

  // Without a table of opponents, every match is against a premade raft.
  const bool hasStoredOpponents = !Locate::Data().Users().Enemies().empty();
  TeamData opponent;
  // All three conditions must hold. A player still in the tutorial meets a premade opponent even
  // if the table is full, and `Data_Enemy` is only asked for when the table has entries.
  if (Career::IsTutorialFinished() && MeetsStoredOpponents(Career::FinishedMatches()) && hasStoredOpponents) {
    opponent = SetupStoredOpponent();
  } else {
    SetupPremadeAI();
  }
  if (OnComplete) OnComplete(opponent);
}

void TeamBuildManager::CleanRafts() {
  // With either camera missing the stage is left as it is, rafts included.
  if (!LeftCameraRenderer || !RightCameraRenderer) return;

  for (const Ref<Camera>& camera : {LeftCameraRenderer, RightCameraRenderer}) {
    camera->Object().SetActive(false);
    camera->ReleaseTarget();
  }
  for (const Ref<SceneObject>& pivot : RaftPivots) {
    // A slide that is still running would pull the pivot back out of its parked place.
    KillTweens(pivot);
    pivot->SetLocalPosition(kParkedPivot);
    // Switched off at once, since the next raft may be built in the same place in this very frame.
    for (const Ref<SceneObject>& raft : pivot->Children()) raft->SetActive(false);
    pivot->DestroyChildren();
  }
}

void TeamBuildManager::SetupPlayer() {
  SpawnRaftData(kPlayerSide);
  ShowCard(kPlayerSide, PlayersCard());
}

void TeamBuildManager::SpawnRaftData(int teamIndex) {
  BuildRaftHull(teamIndex);
  BuildRaftPieces(teamIndex);
  BuildRaftMembers(teamIndex);
}

Ref<SceneObject> TeamBuildManager::BuildRaftHull(int teamIndex) {
  // The slide moves the pivot and not the hull, so it can start before there is a hull to carry.
  SlideIn(teamIndex);
  return Rafts.at(teamIndex) = LaunchPlayerHull(RaftPivots.at(teamIndex), teamIndex);
}

void TeamBuildManager::BuildRaftPieces(int teamIndex) { SavedRaft().LoadRaftPieces(Rafts.at(teamIndex), teamIndex); }

void TeamBuildManager::BuildRaftMembers(int teamIndex) {
  SavedRaft().LoadRaftCharacters(Rafts.at(teamIndex));
  // The crew is looked up aboard the raft, so it can be mustered only once the characters have
  // been loaded.
  AddRaftCrewMembersToList(teamIndex);
}

void TeamBuildManager::SetupPremadeAI() {
  GameManager::Log("PREMADE AI");
  const std::string& name = Object().Get<RandomNamesAI>()->GetRandomName();
  // Stored before the crew is built, because `BuildRaftMembers_ForAI` reads the name back from the
  // store to draw the skins.
  Service<KeyValueStore>().SetString(MatchKeys::kName, name);
  Service<KeyValueStore>().SetInt(MatchKeys::kLevel, Career::Level());
  StoreOpponent(0, "", "");
  // Drops the weapons of an earlier stored opponent, which would otherwise be passed on when this
  // crew is mustered.
  m_RealPlayEnemyWeapon.clear();

  BuildRaftHull_ForAI(kOpponentSide);
  BuildRaftPieces_ForAI(kOpponentSide);
  BuildRaftMembers_ForAI(kOpponentSide);
  // The card comes last, because its portrait is one of the crew.
  ShowCard(kOpponentSide, {.UserName = name,
                           .UserLevelText = std::to_string(Career::Level()),
                           .UserFlag = DrawFlagFor(name),
                           .UserAvatarIcon = OpponentPortrait()});
}

void TeamBuildManager::BuildRaftHull_ForAI(int teamIndex) {
  // In the tutorial the opponent's raft comes from the same code as the player's. `m_AiRaft` is
  // not drawn then, so the steps for pieces and crew must test the same condition before they use
  // it.
  if (!Career::IsTutorialFinished()) {
    BuildRaftHull(teamIndex);
    return;
  }
  // One draw serves all three steps: the hull is launched from it here, and pieces and crew are
  // placed from its build later.
  m_AiRaft = PremadeChoice::Draw();
  m_AiRaft.Store();
  Rafts.at(teamIndex) = LaunchPremadeHull(m_AiRaft, RaftPivots.at(teamIndex), teamIndex);
  SlideIn(teamIndex);
}

void TeamBuildManager::BuildRaftPieces_ForAI(int teamIndex) {
  if (!Career::IsTutorialFinished()) return BuildRaftPieces(teamIndex);
  PlacePieces(*Rafts.at(teamIndex)->Get<Raft>(), m_AiRaft.Build(), teamIndex);
}

void TeamBuildManager::BuildRaftMembers_ForAI(int teamIndex) {
  DrawSkinsFor(Service<KeyValueStore>().GetString(MatchKeys::kName));
  // This path ends without `AddRaftCrewMembersToList`, unlike the one for a drawn raft.
  if (!Career::IsTutorialFinished()) return SavedRaft().LoadRaftCharacters(Rafts.at(teamIndex));

  PlaceCrew(*Rafts.at(teamIndex)->Get<Raft>(), m_AiRaft.Build());
  AddRaftCrewMembersToList(teamIndex);
}

TeamData TeamBuildManager::SetupStoredOpponent() {
  // The record is shared with the game manager, so the cannon ids mended further down change there
  // too.
  RealEnemyData = GameManager::Instance().RealEnemyData = Locate::Data().Users().Data_Enemy();
  StoreOpponent(1, kNoId, kNoClan);
  OnGetEnemyPlayerData(kNoClan, *RealEnemyData, kOpponentSide);
  return {kNoId, RealEnemyData->DisplayName, RealEnemyData->Level};
}

void TeamBuildManager::OnGetEnemyPlayerData(const std::string& clanName, UserDataWrapped& data, int teamIndex) {
  UserData& captain = *data.UserData;
  // Mended in place before the copy is taken, so that both the launched raft and the mustered crew
  // get the new spelling.
  std::ranges::for_each(captain.EquipedWeapons, MendCannonId);
  m_RealPlayEnemyWeapon.assign(captain.EquipedWeapons.begin(), captain.EquipedWeapons.end());

  SpawnRaft_EnemyPlayer(captain, teamIndex);
  ShowCard(teamIndex, {.UserName = data.DisplayName,
                       .UserLevelText = std::to_string(data.Level),
                       .UserClanName = clanName,
                       .UserFlag = kStoredOpponentFlag,
                       .UserAvatarIcon = GameTools::GetCharSkinSpriteFromID(captain.PlayerUserAvatar)});
  SlideIn(teamIndex);
}

void TeamBuildManager::SpawnRaft_EnemyPlayer(const UserData& playerData, int teamIndex) {
  Rafts.at(teamIndex) = LaunchStoredRaft(playerData, RaftPivots.at(teamIndex), teamIndex);
  AddRaftCrewMembersToList(teamIndex);
}

void TeamBuildManager::AddRaftCrewMembersToList(int teamIndex) {
  // The stored opponent's weapons are handed over for either side; `teamIndex` tells `WeaponsOf`
  // which side is asking.
  MusterCrew(CrewAboard(*Rafts.at(teamIndex)), teamIndex, WeaponsOf(teamIndex, m_RealPlayEnemyWeapon));
}

void TeamBuildManager::SlideIn(int teamIndex) {
  // From the parked place at x = -10 the pivot reaches its local origin in half a second, running
  // slightly past it before it settles.
  TweenLocalPosition(RaftPivots.at(teamIndex), Vec3(0.f), kSlideSeconds).Eased(Ease::OutBack);
}

void TeamBuildManager::ShowCard(int teamIndex, const InfoCardData& card) {
  // The lobby is optional; without one the rafts are still built and only the cards are dropped.
  if (m_MsgBattleLobby) m_MsgBattleLobby->SetCardInfos(teamIndex, card);
}

}  // namespace driftshot
