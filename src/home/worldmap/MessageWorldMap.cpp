/*
 * Lets the player look round the worlds from the home screen, with play allowed only in the
 * current one. Show locks the controls, and SetData fades them in and moves the raft aside; the
 * end of that drift, or a camera change reported by WorldMapManager, unlocks them. The arrows move
 * a local index and the camera, but leave the current world as it is.
 */
#include "home/worldmap/MessageWorldMap.hpp"

#include "core/events/Cues.hpp"
#include "core/menus/UiManager.hpp"
#include "data/player/WorldMapManager.hpp"
#include "effects/widgets/ItemCells.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/HomeScreenTopBarComponent.hpp"
#include "home/PlayButtonController.hpp"

namespace driftshot {
namespace {

constexpr float kFadeSeconds = 0.1f;
/// How far the raft drifts aside, and for how long.
constexpr float kDrift = 1.5f;
constexpr float kDriftSeconds = 1.f;

HomeScreenTopBarComponent& TopBar() { return HomeScreenMenu::Current().GetHomeScreenTopBarComponent(); }

}  // namespace

// Paired with OnDisable, so a disabled window no longer gets camera events.
void MessageWorldMap::OnEnable() { WorldMapManager::OnCameraChanged().Add(this, &MessageWorldMap::OnReachMap); }
void MessageWorldMap::OnDisable() { WorldMapManager::OnCameraChanged().RemoveAll(this); }

void MessageWorldMap::Show(Action) {
  // Everything starts hidden or locked here, and stays so until SetData and then Unlock have run.
  LowerCanvas->SetAlpha(0.f);
  m_BackButton->SetInteractable(false);
  RaycastBlocker->SetActive(true);
  OnPress(m_BackButton, [this] { OnBackPressed(); });

  TopBar().Get_OpenMenuButton()->Object().SetActive(false);
  UiManager::Instance().SetSubState(SubMenuState::HomeScreenWorldMapComponent);
  // The home menu may keep this action longer than the window lives, so the reference is tested
  // before use.
  HomeScreenMenu::Current().SetOnNativeBackButtonAction([self = Ref(this)] {
    if (self) self->OnBackPressed();
  });
}

void MessageWorldMap::SetData() {
  TweenAlpha(LowerCanvas, 1.f, kFadeSeconds).OwnedBy(this);
  Initialization();
}

void MessageWorldMap::Initialization() {
  const WorldMapManager& map = WorldMapManager::Instance();
  m_CurIndex = map.CurrentWorldIndex();
  m_MaxIndex = map.WorldCount();
  SetUpVisualsOnMapChange(m_CurIndex);

  const Ref<SceneObject> raft = HomeScreenMenu::Current()._RaftBuild.MainMenuRaftPivot;
  // For a world at x = 10 the raft ends at 11.5, after one second.
  TweenLocalX(raft, WorldMapManager::XOfWorld(m_CurIndex) + kDrift, kDriftSeconds).OwnedBy(this).OnComplete([this] {
    Unlock();
  });
}

// May run more than once, from the drift and from the camera event; repeating it changes nothing.
void MessageWorldMap::Unlock() {
  for (const Ref<Button>& button : {m_BackButton, LeftButton, RightButton}) button->SetInteractable(true);
  RaycastBlocker->SetActive(false);
}

void MessageWorldMap::SetUpVisualsOnMapChange(int SelectedMapIndex) {
  using enum GameTools::BaseColorType;
  const bool isCurrent = SelectedMapIndex == WorldMapManager::Instance().CurrentWorldIndex();
  // The first world has no left arrow, while the right one stays, as it leads from the last world
  // back to the first.
  LeftButton->Object().SetActive(SelectedMapIndex > 0);
  ButtonUI->PlayButton.ColorBackground->SetColor(isCurrent ? ORANGE : GREY);
  GlowRect->SetActive(isCurrent);
  PlayButtonGroup->SetInteractable(isCurrent);
  if (isCurrent) RestartTweens(kJumpTweenId);
}

void MessageWorldMap::OnArrowButtonPressed(int value) {
  RaiseCue(this, Cues::OnButtonPressed);
  const int next = m_CurIndex + value;
  // With 5 worlds, a step right from 4 gives 5 and wraps to 0, and a step left from 0 gives -1 and
  // wraps to 4. A longer step past either end lands on the same worlds, as the excess is not
  // carried over.
  m_CurIndex = next >= m_MaxIndex ? 0 : next < 0 ? m_MaxIndex - 1 : next;
  WorldMapManager::Instance().MoveCamera(m_CurIndex, WorldMapManager::kVoyageSeconds);
  SetUpVisualsOnMapChange(m_CurIndex);
}

void MessageWorldMap::OnBackPressed() {
  // Stops the fade and the drift first, so the raft is not pulled aside after the main menu has
  // come back.
  KillTweens(this);
  HomeScreenMenu::Current().ShowHomeScreenMainMenuComponent(true);
  TopBar().ShowUserInfo(true);
  TopBar().Get_OpenMenuButton()->Object().SetActive(true);
}

}  // namespace driftshot
