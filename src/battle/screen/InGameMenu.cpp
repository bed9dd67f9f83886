/*
 * Builds the battle screen's three panels when the player-versus-AI scene has loaded, and passes
 * the match's calls on to them. OnCreate hides the screen and listens for the scene; InGameInit
 * then stops listening, creates the panels and makes the screen visible. Nearly all the other
 * methods forward to one panel, so they may be called only after InGameInit. Code without a menu
 * at hand gets the top bar and the controls through BattleTopBar and BattleControls.
 */
#include "battle/screen/InGameMenu.hpp"

#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMatchEndComponent.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/MissionTracker.hpp"
#include "battle/screen/widgets/SpecialShotPooling.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/design/TemplateList.hpp"
#include "effects/widgets/LootboxSlot.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {
namespace {

constexpr float kMusicVolume = 0.8f;

}  // namespace

void InGameMenu::OnCreate() {
  Menu::OnCreate();
  m_Group->SetAlpha(0.f);
  GameManager::OnGameManagerSceneLoaded().Add(this, &InGameMenu::OnSceneLoaded);
}

void InGameMenu::OnSceneLoaded(Scenes scene) {
  // Other scenes pass by and leave the listener in place, so the menu may be created well before
  // the battle.
  if (scene == Scenes::PlayerVSAI) InGameInit();
}

void InGameMenu::InGameInit() {
  // Removed first, so that a later load of the scene does not build a second set of panels over
  // this one.
  GameManager::OnGameManagerSceneLoaded().Remove(this, &InGameMenu::OnSceneLoaded);

  m_InGameTopBarComponent = std::make_shared<InGameTopBarComponent>(*this);
  m_InGameControlsComponent = std::make_shared<InGameControlsComponent>(*this);
  m_InGameMatchEndedComponent = std::make_shared<InGameMatchEndComponent>(*this);
  // The shared pointers own the panels; this list is built from their raw pointers and must be
  // filled after all three exist.
  m_InGamePanelComponentList = {m_InGameTopBarComponent.get(), m_InGameControlsComponent.get(),
                                m_InGameMatchEndedComponent.get()};
  // Stays hidden through the battle, until InitialiseRewardUI shows it.
  m_InGameMatchEndedComponent->ShowComponent(false);

  SoundManager::Instance().PlayMusic(MusicType::Battle, kMusicVolume);
  m_Group->SetAlpha(1.f);
}

void InGameMenu::ResetHealthBar(int teamIndex) { m_InGameTopBarComponent->ResetHealthBar(teamIndex); }

Ref<SceneObject> InGameMenu::ReturnPlayerRankIconTransform() const {
  return m_InGameTopBarComponent->ReturnPlayerRankIconTransform();
}

void InGameMenu::InitialiseTutorialPlayerInfo() { m_InGameTopBarComponent->InitUpdates(); }

void InGameMenu::CheckForInMatchMissionsUpdate(std::string_view type) {
  m_InGameTopBarComponent->Missions().CheckForInMatchMissionsUpdate(type);
}

void InGameMenu::AddSpecialShotUI(int score, std::string_view title) {
  m_InGameTopBarComponent->GetSpecialShotPooler()->AddSpecialShotUI(score, title);
}

void InGameMenu::PauseRoundTimer(bool status) { m_InGameTopBarComponent->PauseRoundTimer(status); }

void InGameMenu::SetAlphaToProfilesInMatch(float alpha) { m_InGameTopBarComponent->SetAlphaToProfiles(alpha); }

bool InGameMenu::IsSettingsOpen() const { return m_InGameControlsComponent->IsSettingsOpen(); }

void InGameMenu::ShowEpicWinAnimation() { m_InGameControlsComponent->ShoEpicWinAnimation(); }

void InGameMenu::ShowZoomButton(bool status) { m_InGameControlsComponent->ShowZoomButton(status); }

void InGameMenu::IgnoreZoomButton(bool status) { m_InGameControlsComponent->IgnoreZoomButton(status); }

void InGameMenu::ApplyTeamAttackEffect() { m_InGameControlsComponent->ApplyTeamAttackEffect(); }

void InGameMenu::InitializeMatchEndComponent(bool won, int softCurrency, int score) {
  m_InGameMatchEndedComponent->InitialiseRewardUI(won, softCurrency, score);
}

// Leads to the same method as the loot box's own button, which lets just the first of the two
// through in each match.
void InGameMenu::OnRewardedAdSuccess() { m_InGameMatchEndedComponent->OnAdCompletedSuccessfully(); }

void InGameMenu::OnDoubleRewardAdSuccess() { m_InGameMatchEndedComponent->OnAdDoubleRewardSuccess(); }

Ref<Label> InGameMenu::GetSpecialShotScore() const { return m_InGameMatchEndedComponent->GetSpecialShotText(); }

Ref<Image> InGameMenu::GetSpecialShotStar() const { return m_InGameMatchEndedComponent->GetSpecialShotStar(); }

Ref<SceneObject> InGameMenu::AddLootboxSlot(int /*index*/, Ref<SceneObject> pivot, Sprite icon,
                                            const std::string& amount, const std::string& name) {
  const Ref<SceneObject> object = GameManager::Instance().Templates->LootboxSlot.Instantiate({.parent = pivot});
  // Relative to the pivot, so the slot takes on whatever scale its parent has.
  object->SetLocalScale(1.f);

  const LootboxSlot& slot = *object->Get<LootboxSlot>();
  slot.Icon->SetSprite(std::move(icon));
  // Must follow SetSprite, because the native size is that of the picture now set.
  slot.Icon->SetNativeSize();
  slot.Amount->SetText(amount);
  slot.Title->SetText(name);
  return object;
}

void InGameMenu::RemoveSlotChilds(const SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    // Inactive children are passed over and stay below the parent.
    if (child->IsActive()) child->Destroy();
  }
}

// The raw pointer is wrapped in a Ref for the sake of the dereference: an empty one throws, where
// a plain null pointer would be undefined behaviour.
InGameTopBarComponent& BattleTopBar() { return *Ref(UiManager::Instance().InGameMenu->m_InGameTopBarComponent.get()); }

InGameControlsComponent& BattleControls() {
  return *Ref(UiManager::Instance().InGameMenu->m_InGameControlsComponent.get());
}

}  // namespace driftshot
