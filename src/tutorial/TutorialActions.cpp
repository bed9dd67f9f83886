// What the tutorial's tasks and lessons can do to the match and its screen.
#include "tutorial/MainTutorialManager.hpp"

#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "core/menus/UiManager.hpp"
#include "crew/CrewMember.hpp"

namespace driftshot {
namespace {

// Raises a popup 0.75 above the member's position, without a shift to the side.
constexpr Vec2 kOverhead{0.f, 0.75f};

BattleManager& Battle() { return BattleManager::Instance(); }

void Dress(int side, const std::string& skinId) {
  for (const Ref<CrewMember>& member : Battle().TeamOf(side).Members()) member->UpdateCharacterSkin(skinId);
}

}  // namespace

void MainTutorialManager::ChangeTeamRound(int side) { Battle().SetTeamRound(side); }
void MainTutorialManager::ChangeAttackState(bool state) { Battle().SetAttackState(state); }
// Numbers outside the range are pulled to its ends: 1.4 becomes 1 and -0.2 becomes 0.
void MainTutorialManager::ChangeAiDifficulty(float difficulty) { Battle().SetAiDifficulty(Clamp01(difficulty)); }
void MainTutorialManager::ChangeFixedProjectile(BattleManager::FixedProjectileType type) {
  Battle().SetFixedShooting(type);
}
void MainTutorialManager::ChangeFixedHitPosition(Ref<SceneObject> target) { Battle().SetFixedHitPosition(target); }
void MainTutorialManager::ChangeControllerAllCrew(bool state) { Battle().SetControllerAllCrew(state); }
void MainTutorialManager::ChangeDestroyAllRaftPiecesAtHit(bool state) { Battle().SetDestroyAllRaftPiecesAtHit(state); }
void MainTutorialManager::ChangeDestroyAllRaftCharactersAtHit(bool state) {
  Battle().SetDestroyAllRaftCharactersAtHit(state);
}
void MainTutorialManager::PlayerFixedAim(bool state) { Battle().SetPlayerFixedAim(state); }
void MainTutorialManager::LockedShootingState(bool locked) { Battle().SetLockedShooting(locked); }

// The turn is handed over before attacks are allowed, so that the attack state does not open for
// the side that had it before. The check of the crews comes last, when both are set.
void MainTutorialManager::ReadyToShoot(int side) {
  ChangeTeamRound(side);
  ChangeAttackState(true);
  Battle().CheckCrewPositions();
}

void MainTutorialManager::PlayVictoryAnimation(int side) { Battle().PlayWinAnimation(side); }
void MainTutorialManager::OnGameEnded(bool won) { Battle().OnGameEnded(won); }
void MainTutorialManager::HideTeamHealthBars(int side) { Battle().TeamOf(side).HideTeamHealthbars(); }
// The player's raft is the left one and the opponent's the right, as in CheckCamera.
void MainTutorialManager::ChangeLeftCrewSkins(const std::string& skinId) { Dress(kPlayerSide, skinId); }
void MainTutorialManager::ChangeRightCrewSkins(const std::string& skinId) { Dress(kOpponentSide, skinId); }

void MainTutorialManager::ChangePopupPosition(Ref<SceneObject> object) {
  // Goes by the side on turn, so the popup can land on either raft. A last member at (2, 1) puts
  // it at (2, 1.75), and an empty crew leaves it where it was.
  const auto crew = Battle().TeamOf(Battle().State().TeamRound).Members();
  if (!crew.empty()) object->SetPosition(crew.back()->Object().Position2D() + kOverhead);
}

// From here on the object belongs to the raft and moves along with it.
void MainTutorialManager::ChangeParentToLeftRaft(Ref<SceneObject> object) {
  object->SetParent(Battle().TeamOf(kPlayerSide).Raft);
}
void MainTutorialManager::ChangeParentToRightRaft(Ref<SceneObject> object) {
  object->SetParent(Battle().TeamOf(kOpponentSide).Raft);
}

// Accepts a null reference, so that an event with no object set does nothing.
void MainTutorialManager::DestroyObject(Ref<SceneObject> object) {
  if (object) object->Destroy();
}

// The alpha goes through as given; the lessons use 0 to make room for the guide and 1 to bring the
// profiles back.
void MainTutorialManager::ShowHideProfileInMatch(float alpha) {
  UiManager::Instance().InGameMenu->SetAlphaToProfilesInMatch(alpha);
}
void MainTutorialManager::HealthbarState(bool shown) { BattleTopBar().HealthbarState(shown); }
// Shown passes 1, true, true and hidden passes 0, false, false: the two flags change with the
// alpha, so hidden buttons are switched off and not merely transparent.
void MainTutorialManager::BottomButtonsCanvasState(bool shown) {
  BattleControls().UpdateBottomButtonsCanvasGroups(shown ? 1.f : 0.f, shown, shown);
}
void MainTutorialManager::ZoomButtonState(bool shown) { BattleControls().ShowZoomButton(shown); }

void MainTutorialManager::WidgetButtonsState(bool shown) {
  BattleControls().ShowEmojiButton(shown);
  BattleControls().ShowSettingsButton(shown);
}

}  // namespace driftshot
