/*
 * Fills and drives the main panel of the home screen. The constructor binds the widgets and
 * subscribes to scene and raft events; after that, InitializeMainMenuComponent refreshes the
 * missions, boosters and attack bar at each showing and then runs the greetings. Button handlers
 * mostly pass control to HomeScreenMenu, which owns the switching between panels. The booster row
 * and the attack bar work directly on the player's data, so drawing them can also change it.
 */
#include "home/HomeScreenMainMenuComponent.hpp"

#include <algorithm>

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "battle/setup/NextMatch.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/World.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/HomeScreenTopBarComponent.hpp"
#include "home/MainMenuNames.hpp"
#include "home/PlayButtonController.hpp"
#include "home/arsenal/InventoryItemRowCellView.hpp"
#include "home/worldmap/MessageWorldMap.hpp"
#include "windows/gifts/GiftDelivery.hpp"
#include "windows/rewards/MessageLevelUp.hpp"

namespace driftshot {
namespace {

constexpr float kMusicVolume = 0.8f;
constexpr int kPlayClip = 1;
constexpr float kWindScale = 50.f;
/// The team attack is taught in the second match.
constexpr int kMatchesBeforeTeamAttack = 2;

constexpr std::string_view kBattleModeKey = "BattleMode";
constexpr std::string_view kTeamAttackResetKey = "RestoreTeamAttackScore";

const TemplateList& Templates() { return *GameManager::Instance().Templates; }

// Leaves the select button alone, so an empty slot can still lead to the arsenal.
void ShowEmptySlot(InventoryItemRowCellView& cell) {
  cell.ItemIcon->SetEnabled(false);
  cell.ItemAmountText->SetText("");
  cell.EmptyIcon->SetActive(true);
}

}  // namespace

// The widgets are bound before the events are subscribed to, so no handler can run on unbound
// ones. The gift delivery is looked up by FindObject and not among this panel's own widgets.
HomeScreenMainMenuComponent::HomeScreenMainMenuComponent(HomeScreenMenu& menu)
    : MenuComponent(menu, MainMenuNames::kPanel, SubMenuState::HomeScreenMainMenuComponent), m_Home(menu) {
  BindWidgets();
  m_GiftDelivery = FindObject("GiftDelivery")->Get<GiftDelivery>();
  SubscribeToEvents();
}

void HomeScreenMainMenuComponent::BindWidgets() {
  using Panel = HomeScreenMainMenuComponent;
  m_playButtonController = Find<PlayButtonController>(MainMenuNames::kPlayButtonHolder);
  m_PlayButton = m_playButtonController->PlayButton.Button;
  SetMethod(m_playButtonController->WorldMapButton, {this, &Panel::OpenWorldMap});
  m_BattleModeButton = Find<Button>(MainMenuNames::kBattleModeButton);
  m_BossModeButton = Find<Button>(MainMenuNames::kBossModeButton);
  m_GoToBuildRaftButton = BindButton(MainMenuNames::kOpenRaftBuildPanelButton, {this, &Panel::GoToRaftBuildPanel});
  m_EditRaftButton = BindButton(MainMenuNames::kEditRaftButton, {this, &Panel::GoToRaftBuildPanel});

  m_MissionsButtonWithInfo = BindButton(MainMenuNames::kMissionsButtonWithInfo, {this, &Panel::GoToMissionsPanel});
  m_MissionProgressBar = Find<RectTransform>(MainMenuNames::kMissionProgressBar);
  m_MissionProgressText = Find<Label>(MainMenuNames::kMissionProgressText);
  m_MissionTittleText = Find<Label>(MainMenuNames::kMissionTittleText);
  m_NextBigResultDayText = Find<Label>(MainMenuNames::kNextBigResultDayText);

  m_ArsenalDressRoomPreviewPanel = Find<RectTransform>(MainMenuNames::kArsenalDressRoomPreviewPanel);
  m_HighlightBoosterNotification = Find(MainMenuNames::kHighlightBoosterNotificaton);
  m_TeamAttackAbility = Find<TeamAttackAbility>(MainMenuNames::kTeamAbility);
  // With 0 or 1 finished matches the ability is hidden and never initialised here; from 2 on it is
  // set up. The choice is made once, when the panel is constructed.
  if (Career::FinishedMatches() < kMatchesBeforeTeamAttack) {
    m_TeamAttackAbility->Hide();
  } else {
    m_TeamAttackAbility->Init();
  }
}

void HomeScreenMainMenuComponent::SubscribeToEvents() {
  Service<SceneLoader>().onUnloaded.Add(this, &HomeScreenMainMenuComponent::OnSceneUnloaded);
  WorldMapManager::OnRaftMoveStarted().Add(this, &HomeScreenMainMenuComponent::StartWindEffect);
  WorldMapManager::OnRaftMoveStopped().Add(this, &HomeScreenMainMenuComponent::StopWindEffect);
}

// Mirrors SubscribeToEvents: an event that is added there needs its removal here, or it would go
// on calling this object. It also runs when a scene is unloaded, whichever scene that is.
void HomeScreenMainMenuComponent::UnSubscribeFromEvents() {
  Service<SceneLoader>().onUnloaded.RemoveAll(this);
  WorldMapManager::OnRaftMoveStarted().RemoveAll(this);
  WorldMapManager::OnRaftMoveStopped().RemoveAll(this);
}

// Other scenes leave the music as it is.
void HomeScreenMainMenuComponent::OnSceneLoaded_Init_HomeScreenMainMenuComponent(Scenes scene) {
  if (scene == Scenes::MainMenu) SoundManager::Instance().PlayMusic(MusicType::MainMenu, kMusicVolume);
}

// Runs at each showing, so each step must bear being repeated. The battle type is cleared first,
// which leaves no mode chosen from an earlier match. The greetings come last, after the panel's
// own contents have been refreshed.
void HomeScreenMainMenuComponent::InitializeMainMenuComponent() {
  BattleManager::SetBattleType(std::nullopt);
  m_GiftDelivery->BeginRewardedAdSequence();
  m_PlayButton->SetInteractable(true);
  OnMissionsAvailable();
  RefreshMissionProgress();
  if (Locate::Player().m_NewLevel)
    PopUpManager::Instance().ShowSimple<MessageLevelUp>(Templates().MessageLevelUp)->SetData(0.f);
  CheckForWorldMap();
  PopulateEquipedBoosters();
  RefreshWorldMapButton();
  UpdateSpecialAttackBar();
  DailyLoginCheck();
  CheckForTutorialGift();
  AfterTutorial_Init();
}

// Static, so it may touch only services and singletons and no widget of the panel. The music is
// stopped before the click is played.
void HomeScreenMainMenuComponent::PlayMatch(MatchType matchType) {
  TeamBuildManager::Instance().Rematch = false;
  SoundManager& sound = SoundManager::Instance();
  sound.StopMusic();
  sound.PlayIndexSound(sound._Sfx.ButtonSounds, kPlayClip);
  Service<KeyValueStore>().SetInt(kBattleModeKey, static_cast<int>(matchType));
  PlayGame();
}

void HomeScreenMainMenuComponent::PlayGame() { OpenBattleLobbyVersus(MatchType::Normal); }

void HomeScreenMainMenuComponent::OnMissionsAvailable() {
  MissionsManager::Instance().HasRewardWaitingCheck(TimeScope::AllTime);
}

// Covers three cases: an open mission shows its text and progress, a waiting reward without an
// open mission shows a full bar, and with neither of them the button is hidden.
void HomeScreenMainMenuComponent::RefreshMissionProgress() {
  const MissionsManager& missions = MissionsManager::Instance();
  const std::shared_ptr<Mission> mission = missions.ReturnFirstAvailableMission();
  // The button is the only way to the missions, so it stays for as long as there is something to claim.
  m_MissionsButtonWithInfo->Object().SetActive(mission || missions.HasRewardWaiting());
  if (!mission) {
    LocaleManager::SetLocaText("HOME_RewardsWaiting", m_MissionTittleText);
    m_MissionProgressText->SetText("");
    return ShowMissionBar(1.f);
  }

  LocaleManager::SetLocaGlobal(m_MissionTittleText, mission->Type, mission->DisplayName,
                               {std::to_string(mission->Amount)});
  m_MissionProgressText->SetText(fmt::format("{}/{}", static_cast<int>(mission->Achieved), mission->Amount));
  // The text cuts Achieved down to a whole number, while the bar divides it as it is. With 3
  // achieved out of 12, the text reads "3/12" and the share is 0.25.
  ShowMissionBar(mission->Achieved / static_cast<float>(mission->Amount));
}

// Slides the bar instead of resizing it. At a width of 200, a share of 0.25 puts it at x = -150, a
// share of 0 at -200 and a share of 1 at 0. The local y is set to 0 each time.
void HomeScreenMainMenuComponent::ShowMissionBar(float share) {
  m_MissionProgressBar->Object().SetLocalPosition(Vec2((share - 1.f) * m_MissionProgressBar->Size().x, 0.f));
}

// Builds one cell for each equipped slot. `m_EquipedBoosters` has room for three, so the player's
// list must not be longer than that.
void HomeScreenMainMenuComponent::PopulateEquipedBoosters() {
  auto& equipped = Locate::Player().UserVars.EquipedBoosters;
  UpdateEmptyBoostersNotification(std::ranges::all_of(equipped, &std::string::empty));
  for (std::size_t slot = 0; slot < equipped.size(); ++slot) {
    // The cell of the previous showing goes first; otherwise a new row would be added beside the
    // old one each time.
    if (m_EquipedBoosters[slot]) m_EquipedBoosters[slot]->Destroy();
    m_EquipedBoosters[slot] = AddBoosterCell(equipped[slot]);
  }
}

// `equippedId` refers to the entry in the player's data, so clearing it here unequips the booster
// and does not just change the picture. The caller keeps the returned object in order to destroy
// it at the next refresh.
Ref<SceneObject> HomeScreenMainMenuComponent::AddBoosterCell(std::string& equippedId) {
  const auto object = Templates().InventoryUiItem.Instantiate({.parent = m_ArsenalDressRoomPreviewPanel->Object()});
  InventoryItemRowCellView& cell = *object->Get<InventoryItemRowCellView>();

  if (!equippedId.empty()) {
    const auto boosters = Locate::Services().GetUserBoosterList();
    const auto found =
        std::ranges::find_if(boosters, [&](const auto& booster) { return booster->ItemId == equippedId; });
    // An id that the list does not hold stays equipped, and its cell is returned as the template
    // made it.
    if (found == boosters.end()) return object;

    // Having no value differs from having zero: 0 remaining uses still shows the icon with "0",
    // while an empty optional takes the booster out of its slot.
    if (const std::optional<int> uses = (*found)->RemainingUses()) {
      cell.ItemIcon->SetSprite(Sprite::Find((*found)->Icon));
      cell.ItemAmountText->SetText(std::to_string(*uses));
    } else {
      equippedId.clear();
    }
  }
  // Tested again rather than in an else, because the branch above may just have cleared the id.
  if (equippedId.empty()) ShowEmptySlot(cell);
  SetMethod(cell.ItemSelectButton, {&m_Home, &HomeScreenMenu::TurnArsenalToggleOn});
  return object;
}

void HomeScreenMainMenuComponent::UpdateEmptyBoostersNotification(bool isEmpty) {
  // Until the second match the row of boosters is hidden, and its badge would hang in the air.
  m_HighlightBoosterNotification->SetActive(isEmpty && m_ArsenalDressRoomPreviewPanel->Object().ActiveSelf());
}

// The stored flag makes the reset happen once: at 0 the score is set to zero and the flag to 1,
// and later calls keep the score until the flag is 0 again. The reset precedes UpdateBar, so that
// the bar is drawn from the new score.
void HomeScreenMainMenuComponent::UpdateSpecialAttackBar() {
  KeyValueStore& store = Service<KeyValueStore>();
  if (store.GetInt(kTeamAttackResetKey) == 0) {
    Locate::Player().UserVars.SpecialShotScore = 0.f;
    store.SetInt(kTeamAttackResetKey, 1);
  }
  m_TeamAttackAbility->UpdateBar(false, true);
}

void HomeScreenMainMenuComponent::ShowNextBigResult(int nextBigResultIndex) {
  m_NextBigResultDayText->SetText(fmt::format("Day {}", nextBigResultIndex));
}

void HomeScreenMainMenuComponent::StartWindEffect(float direction, float speed) {
  // The comparison is exact, so a voyage must be started with this very constant; a raft move with
  // another value raises no wind.
  if (speed != WorldMapManager::kVoyageSeconds) return;
  // Created at the first voyage and reused after that, which is why StopWindEffect has to check
  // for null.
  if (!m_windEffect) m_windEffect = Templates().WindEffect.Instantiate({.parent = PanelObj})->Get<ParticleSystem>();
  m_windEffect->Stop();
  // A negative direction mirrors the effect through its x scale: -1 gives -50, while 0 and 1 give
  // 50. The effect is stopped before this and played after it, so a second voyage starts it
  // afresh.
  m_windEffect->Object().SetLocalScale(Vec3(direction < 0.f ? -kWindScale : kWindScale, kWindScale, 1.f));
  m_windEffect->Play();
}

void HomeScreenMainMenuComponent::StopWindEffect(float, float) {
  if (m_windEffect) m_windEffect->Stop();
}

void HomeScreenMainMenuComponent::GoToRaftBuildPanel() { m_Home.TurnRaftToggleOn(); }
void HomeScreenMainMenuComponent::GoToDailyRewardsPanel() { m_Home.TurnDailyBonusToggleOn(); }

// The missions open as a window over this panel, so nothing is hidden first.
void HomeScreenMainMenuComponent::GoToMissionsPanel() {
  RaiseCue(m_MissionsButtonWithInfo, Cues::OnButtonPressed);
  m_Home.InitialiseHomeScreenMissionsComponent();
}

void HomeScreenMainMenuComponent::OpenWorldMap() {
  // The map would call the raft back to the world that it is leaving.
  if (WorldMapManager::Instance().IsSailing()) return;

  RaiseCue(this, Cues::OnButtonPressed);
  m_Home.ShowHomeScreenMainMenuComponent(false);
  m_Home.GetHomeScreenTopBarComponent().ShowUserInfo(false);
  // Must follow the hiding of the main panel, which has just switched the gift holder's
  // interactivity off.
  ActivateInteractivityGiftHolder(true);
  const auto map = PopUpManager::Instance().ShowSimple<MessageWorldMap>(Templates().WorldMapWindow);
  m_GiftDelivery->BeginRewardedAdSequence();
  map->SetData();
}

void HomeScreenMainMenuComponent::ActivateInteractivityGiftHolder(bool interactive) {
  m_GiftDelivery->ActivateInteractivity(interactive);
}

void HomeScreenMainMenuComponent::StopFlyingProcess() { m_GiftDelivery->StopMovingProcess(); }

Ref<RectTransform> HomeScreenMainMenuComponent::GetMissionContainer() const {
  return m_MissionsButtonWithInfo->Rectangle();
}

Ref<RectTransform> HomeScreenMainMenuComponent::GetCostomizeRaftContainer() const {
  return m_EditRaftButton->Rectangle();
}

}  // namespace driftshot
