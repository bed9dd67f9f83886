/*
 * Connects the match's buttons to the battle and keeps their look in step with the chosen action.
 * The constructor finds and binds the widgets; `InitComponent` later fills them from the player's
 * data and leaves them hidden until `UpdateBottomButtonsCanvasGroups` is called with alpha 1.
 * Choosing the weapon, a booster or the swap first sets whether the side may attack, then passes
 * through `SelectAction`, which stores the index, redraws the backgrounds and raises the press
 * cue. Boosters are numbered in two opposite ways, as buttons and as slots, and `Mirrored`
 * converts between them.
 */
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/ControlsNames.hpp"

#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/OpponentEmoji.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/InSight.hpp"
#include "core/tools/GameTools.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/host/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

// The label goes from 2 to 1 with the first use, and the second use hides the button.
constexpr int kTutorialRockets = 2;
constexpr float kEmojiSeconds = 2.f;
constexpr float kEmojiPanelSeconds = 0.2f;
constexpr float kZoomButtonSeconds = 0.5f;

/// A word in the path of a weapon's icon, and the ball that such a weapon fires.
struct Ball {
  // Searched for anywhere in the icon's path, with case mattering. If a path holds two of these
  // words, the earlier row wins.
  std::string_view family;
  std::string_view sprite;
};
constexpr Ball kBalls[] = {
    {"tennis", "SpriteBase/Items/Tennis Ball"},
    {"fire", "SpriteBase/Items/Fire Ball"},
    {"cannon", "SpriteBase/Items/Cannon Ball"},
    {"acid", "SpriteBase/Items/Acid Ball"},
};

/// Turns a booster's button into its slot, and back.
constexpr int Mirrored(int index) { return InGameControlsComponent::kBoosterCount - 1 - index; }

/// The match after the tutorial, which teaches moving, boosters, emojis and the team attack.
bool IsLessonMatch() { return Career::FinishedMatches() == kLessonMatch; }

// Inactive children count too, so a button that is hidden at the moment still yields its image.
Ref<Image> FaceOf(const Button& button) { return button.Object().GetInChildren<Image>(Inactive::Include); }

// Gives null if nothing has the id, and the first match if several do. The result shares
// ownership, so it stays valid even if the searched list was a temporary.
template <class Item>
std::shared_ptr<Item> ItemWithId(const ItemList<Item>& items, std::string_view id) {
  const auto found = std::ranges::find(items, id, &Item::ItemId);
  return found == items.end() ? nullptr : *found;
}

// Clears the slot both in the player's data and in the key-value store, where slot 1 has the key
// `EquipedBoosterID1`. Doing just one would leave the two disagreeing. Takes a slot, not a button
// index.
void UnequipBooster(int slot) {
  Locate::Player().UserVars.EquipedBoosters[slot].clear();
  Service<KeyValueStore>().SetString(fmt::format("EquipedBoosterID{}", slot), "");
}

}  // namespace

// `BindSettings` has to come before `OnInitializeTimeOut`, which uses the time-out panel and check
// that it finds.
InGameControlsComponent::InGameControlsComponent(InGameMenu& menu)
    : MenuComponent(menu, ControlsNames::kPanel), m_Menu(menu) {
  BindActions();
  BindEmojis();
  BindSettings();
  BindTeamAttack();
  OnInitializeTimeOut();
}

void InGameControlsComponent::BindActions() {
  using Self = InGameControlsComponent;
  m_Weapon_btn = BindButton(ControlsNames::kButtonWeapon, {this, &Self::SelectWeapon});
  m_Weapon_icon = Find<Image>(ControlsNames::kIconWeapon);
  m_Walk_btn = BindButton(ControlsNames::kSwapPosition, {this, &Self::ShowSwapPositions});
  m_Axepick_btn = BindButton(ControlsNames::kAxepickBtn, {this, &Self::ShowAxepickPositions});
  m_ChangeCharacter = BindButton(ControlsNames::kButtonChangeCharacter, {this, &Self::ChangeCharacterOder});
  m_Zoon_btn = BindButton(ControlsNames::kZoomButton, {this, &Self::ZoomButton});
  m_CanvasGroups = {Find<CanvasGroup>(ControlsNames::kZoomButton),
                    Find<CanvasGroup>(ControlsNames::kLeftButtonsContainer)};

  // Indexed by action, not by widget. Together with the loop below this fills all six entries,
  // which `UpdateActionButtonBackground` relies on when it dereferences every one of them.
  m_buttonBackgroun[kWeaponAction] = FaceOf(*m_Weapon_btn);
  m_buttonBackgroun[kSwapAction] = FaceOf(*m_Walk_btn);
  m_buttonBackgroun[kAxeAction] = FaceOf(*m_Axepick_btn);
  for (int i = 0; i < kBoosterCount; ++i) {
    // `i` is captured by value, since the loop variable is gone by the time the button is pressed.
    m_Booster_btn[i] = BindButton(fmt::format("_Booster_{}", i), {this, [this, i] { SelectBoosterButton(i); }});
    m_Booster_icon[i] = Find<Image>(fmt::format("_BoosterIcon_{}", i));
    m_BoosterAmount_text[i] = Find<Label>(fmt::format("_BoosterAmount_{}", i));
    // Button 0 shows slot 2 and so belongs to action 1 + 2 = 3, while button 2 shows slot 0 and
    // belongs to action 1.
    m_buttonBackgroun[kFirstBoosterAction + Mirrored(i)] = FaceOf(*m_Booster_btn[i]);
  }
  ShowAxeButton(false);
}

void InGameControlsComponent::BindEmojis() {
  m_EmojiParent = Find<RectTransform>(ControlsNames::kEmojiParent);
  m_EmojiButtonPanel = Find<RectTransform>(ControlsNames::kEmojiButtonPanel);
  m_EmojiButton_tgl = BindToggle(ControlsNames::kEmojiButton, {this, &InGameControlsComponent::ShowEmojiPanel});
  for (int i = 0; i < kEmojiCount; ++i) {
    m_EmojiButtons[i] = BindButton(fmt::format("EmojiButton_{}", i), {this, [this, i] { SetupEmojiController(i); }});
  }
}

void InGameControlsComponent::BindTeamAttack() {
  m_TeamAttackAbility = Find<TeamAttackAbility>(ControlsNames::kTeamAbility);
  // The lesson match itself counts, because its lessons include the team attack; before it the
  // ability stays hidden.
  if (Career::IsTutorialFinished() && Career::FinishedMatches() >= kLessonMatch) {
    m_TeamAttackAbility->Init();
  } else {
    m_TeamAttackAbility->Hide();
  }
}

// Closing the settings first sets time running and makes the back button leave the match. It does
// not allow an attack here unless the settings were really open. `EquipedWeapons` must hold at
// least one entry, as its last one is read unconditionally.
void InGameControlsComponent::InitComponent() {
  CloseSettingsPanel();
  SetOptions();
  UpdateWeaponIcon(Locate::Player().UserVars.EquipedWeapons.back());
  SelectWeapon();
  InitialiseEmojies();
  if (Career::IsTutorialFinished()) {
    UpdateBoostersIconAndAmount();
  } else {
    PopulateTutorialBoosters();
  }

  // The controls start invisible and deaf to presses. Alpha 0 does not touch the emojis, so they
  // need the separate call below.
  UpdateBottomButtonsCanvasGroups(0.f, false, false);
  HideEmojieParent(false);
  if (IsLessonMatch()) ShowSettingsButton(false);
}

bool InGameControlsComponent::IsUnderPointer() const {
  // Asks what would receive the press rather than comparing rectangles, so a button covered by
  // something else does not count. With no receiver the answer is false.
  const Ref<SceneObject> receiver = PressReceiverAtPixel(Input::PointerPosition());
  return receiver && receiver->IsWithin(*PanelObj);
}

float InGameControlsComponent::CoveredShare() const {
  std::vector<Ref<SceneObject>> buttons = {
      m_Weapon_btn->Object(),      m_Walk_btn->Object(),        m_Axepick_btn->Object(),
      m_ChangeCharacter->Object(), m_EmojiButton_tgl->Object(), m_TeamAttackAbility->GetTeamAttackButton()->Object()};
  for (const Ref<Button>& booster : m_Booster_btn) buttons.push_back(booster->Object());
  // Stays empty until a shown button is found. World heights can be negative, so starting from 0
  // could pass for a real button's top.
  std::optional<float> top;
  for (const Ref<SceneObject>& button : buttons) {
    if (const std::optional<Rect> area = ShownArea(*button)) top = std::max(top.value_or(area->max.y), area->max.y);
  }
  if (!top) return 0.f;
  // Turns the highest top edge back into pixels and divides by the screen's height: 270 pixels of
  // 1080 give 0.25. A top edge below the screen's foot counts as 0.
  return std::max(0.f, PixelsToWorld().Inverse().Point({0.f, *top}).y / static_cast<float>(Screen::Height()));
}

// Choosing an action

Ref<SceneObject> InGameControlsComponent::ActionButtonObject() const {
  // The stored image sits on a child of the button, hence the parent. `at` throws on an index
  // outside the actions, which `SetActionButtonIndex` would store unchecked.
  return m_buttonBackgroun.at(m_ActionButtonSelected)->Object().Parent();
}

void InGameControlsComponent::UpdateActionButtonBackground() {
  BattleManager& battle = BattleManager::Instance();
  // The markers go first, whatever the action, and come back below only for the swap. Repeated
  // calls therefore don't pile them up.
  battle.State()._TeamBuild->RemoveSwapPositionsUI();
  for (int action = 0; action < std::ssize(m_buttonBackgroun); ++action) {
    // The comparison serves as the index: sprite 1 for the selected action, sprite 0 for the
    // others.
    m_buttonBackgroun[action]->SetSprite(m_Menu->tempButtonBackground[action == m_ActionButtonSelected]);
  }

  // Walking is offered only while the ink glue status is negative and the player's side has no
  // team attack on.
  ShowWalkButton(battle.State().m_InkGlueStatus < 0 && !battle.State().TeamAttackState[kPlayerSide]);
  if (m_ActionButtonSelected == kSwapAction && battle.State().TeamRound == kPlayerSide)
    battle.State()._TeamBuild->ShowSwapPositions(kPlayerSide);
}

void InGameControlsComponent::SelectAction(int index) {
  // Must be stored before the redraw, which reads it to pick the lit button and decide on the
  // swap's markers.
  m_ActionButtonSelected = index;
  UpdateActionButtonBackground();
  RaiseCue(this, Cues::OnButtonPressed);
}

void InGameControlsComponent::SelectWeapon() {
  BattleManager& battle = BattleManager::Instance();
  // `InitComponent` comes through here as well, so attacking is switched on only if the battle
  // says that it is ready. Otherwise the weapon is merely selected.
  if (battle.State().AttackStateIsReady) battle.SetAttackState(true);
  battle.SetCurrentProjectileType(ItemType::Weapon);
  SelectAction(kWeaponAction);
}

void InGameControlsComponent::SelectBoosterButton(int button) {
  BattleManager& battle = BattleManager::Instance();
  battle.SetAttackState(true);
  battle.SetCurrentProjectileType(ItemType::Booster);
  // Button 2 selects action 1, the booster of slot 0; button 0 selects action 3, that of slot 2.
  SelectAction(kFirstBoosterAction + Mirrored(button));
}

void InGameControlsComponent::ShowSwapPositions() {
  // Attacking stays off while a new position is being chosen; picking the weapon or a booster can
  // switch it on again.
  BattleManager::Instance().SetAttackState(false);
  SelectAction(kSwapAction);
}

void InGameControlsComponent::ShowAxepickPositions() {
  // The weapon's button lights up, so it must be the weapon that fires next, also after a booster or the swap.
  SelectWeapon();
  // Without an active member nothing is chopped, but the weapon has still been selected.
  if (const Ref<CrewMember> member = BattleManager::Instance().ActiveMember()) member->DestroyFrontPiece();
}

void InGameControlsComponent::ChangeCharacterOder() { BattleManager::Instance().ChangeCrewOrder(); }

void InGameControlsComponent::ZoomButton() {
  MainCameraController& camera = MainCameraController::Instance();
  if (camera.ReturnBinocularZoomOutStatus()) {
    camera.StopBinocularsZoom();
  } else {
    camera.StartBinocularsZoom();
  }
  RaiseCue(this, Cues::OnButtonPressed);
}

// What the buttons show

void InGameControlsComponent::UpdateWeaponIcon(std::string_view weaponId) {
  // An unknown id, or an icon whose path has none of the words in `kBalls`, leaves the present
  // sprite in place.
  const auto skin = ItemWithId(Locate::Services().GetWeaponSkins(), weaponId);
  if (!skin) return;

  for (const Ball& ball : kBalls) {
    if (skin->Icon.find(ball.family) != std::string::npos) return m_Weapon_icon->SetSprite(ball.sprite);
  }
}

void InGameControlsComponent::UpdateBoostersIconAndAmount() {
  auto& equipped = Locate::Player().UserVars.EquipedBoosters;
  // `equipped` is a reference, so this replaces slot 0 in the player's own data and not just what
  // is shown. It must precede the loop, which then shows the rocket on button 2.
  if (IsLessonMatch()) equipped.front() = "ROCKET";

  const auto boosters = Locate::Services().GetUserBoosterList();
  for (int slot = 0; slot < kBoosterCount; ++slot) {
    const int button = Mirrored(slot);
    const auto booster = ItemWithId(boosters, equipped[slot]);
    // Empty both when the slot's id matches no booster and when the booster reports no remaining
    // uses. Either way the button is hidden, but only the second case empties the slot.
    const std::optional<int> uses = booster ? booster->RemainingUses() : std::nullopt;
    m_Booster_btn[button]->Object().SetActive(uses.has_value());
    if (uses) {
      m_Booster_icon[button]->SetSprite(GameTools::LoadSpriteResources(booster->Icon));
      m_BoosterAmount_text[button]->SetText(std::to_string(*uses));
    } else if (booster) {
      UnequipBooster(slot);
    }
  }
}

void InGameControlsComponent::PopulateTutorialBoosters() {
  // The tutorial writes straight to button 0, the one that otherwise shows slot 2, and leaves the
  // equipped slots alone.
  m_TutorialBoosterAmount = kTutorialRockets;
  m_Booster_icon[0]->SetSprite("SpriteBase/Items/rocket");
  m_BoosterAmount_text[0]->SetText(std::to_string(m_TutorialBoosterAmount));
}

void InGameControlsComponent::UpdateTutorialBoosterAndAmount() {
  // Returns before the label is written, so it never shows 0. Hiding the button this way also
  // brings the action buttons into view.
  if (--m_TutorialBoosterAmount < 1) return ShowBoosterButtonAtIndex(false, 0);
  m_BoosterAmount_text[0]->SetText(std::to_string(m_TutorialBoosterAmount));
}

// Emojis

void InGameControlsComponent::InitialiseEmojies() {
  int shown = 0;
  for (const std::string& id : Locate::Player().UserVars.EquipedCharEmojies) {
    const auto emoji = Locate::Services().GetUserEquipedEmoji(id);
    // `shown` advances only for an emoji that was found, so the buttons fill without gaps: if the
    // first and third ids are found, they take buttons 0 and 1. No more than `kEmojiCount` ids may
    // be found, as the index is not checked.
    if (emoji) FaceOf(*m_EmojiButtons[shown++])->SetSprite(GameTools::LoadSpriteResources(emoji->Icon));
  }
  if (shown == 0) return HideEmojieParent(false);

  for (int i = shown; i < kEmojiCount; ++i) m_EmojiButtons[i]->Object().SetActive(false);
}

// Despite the name, true shows the emojis and false hides them. Blocking raycasts changes along
// with alpha, because an invisible group could otherwise still catch presses.
void InGameControlsComponent::HideEmojieParent(bool isVisible) {
  CanvasGroup& group = *m_EmojiParent->Object().Get<CanvasGroup>();
  group.SetAlpha(isVisible ? 1.f : 0.f);
  group.SetBlocksRaycasts(isVisible);
}

void InGameControlsComponent::ShowEmojiPanel(bool isOn) {
  const Ref<CanvasGroup> group = m_EmojiButtonPanel->Object().Get<CanvasGroup>();
  const float shown = isOn ? 1.f : 0.f;
  // Earlier tweens are ended first, so that quick toggling does not leave two of them pulling the
  // same panel in opposite directions.
  KillTweens(m_EmojiButtonPanel, Finish::Yes);
  KillTweens(group);
  // Slides sideways by moving the pivot's x between 0 and 1, and keeps its y.
  TweenPivot(m_EmojiButtonPanel, {shown, m_EmojiButtonPanel->Pivot().y}, kEmojiPanelSeconds);
  TweenAlpha(group, shown, kEmojiPanelSeconds);
  group->SetBlocksRaycasts(isOn);
  RaiseCue(this, Cues::OnButtonPressed);
}

void InGameControlsComponent::SetupEmojiController(int index) {
  const Sprite emoji = FaceOf(*m_EmojiButtons.at(index))->GetSprite();
  BattleTopBar().ShowEmojiUI(emoji, kEmojiSeconds, BattleManager::Instance().State().PlayerTeamIndex);
  GetCalc::AiCopyPlayerEmoji(emoji);
  // Switches the toggle instead of the panel, so that its state does not stay on after the choice.
  m_EmojiButton_tgl->SetOn(false);
}

// The team attack

void InGameControlsComponent::UpdateSpecialAttackBar(bool topUp, bool shake) {
  // Before the tutorial is finished the ability is hidden and was never initialised, so its bar is
  // left alone.
  if (Career::IsTutorialFinished()) m_TeamAttackAbility->UpdateBar(topUp, shake);
}

void InGameControlsComponent::ApplyTeamAttackEffect() { m_TeamAttackAbility->ApplyTeamAttackEffect(); }

// Showing and hiding

void InGameControlsComponent::UpdateBottomButtonsCanvasGroups(float alpha, bool interactable, bool blocksRaycasts) {
  // The comparisons are exact: an alpha of 0.5 fades the groups but neither removes the team
  // attack's button nor brings back the emojis.
  if (alpha == 0.f) m_TeamAttackAbility->ActivateTeamAttackUseButton(false, 0.f);
  for (const Ref<CanvasGroup>& group : m_CanvasGroups) group->Set(alpha, interactable, blocksRaycasts);

  if (alpha == 1.f) {
    HideEmojieParent(true);
    m_TeamAttackAbility->OfferIfReady();
  }
  // An open emoji panel would otherwise outlast the controls that it belongs to.
  if (!interactable) m_EmojiButton_tgl->SetOn(false);
}

void InGameControlsComponent::UpdateCanvasGroupsSettings(float alpha, bool interactable, bool blocksRaycasts) {
  m_CanvasSettings->Set(alpha, interactable, blocksRaycasts);
}

void InGameControlsComponent::ShowZoomButton(bool status) {
  // Leaves a running tween alone too, so a change already under way still completes.
  if (m_IgnoreZoom) return;
  KillTweens(m_Zoon_btn->Object());
  TweenScale(m_Zoon_btn->Object(), status ? 1.f : 0.f, kZoomButtonSeconds);
}

void InGameControlsComponent::ShowBoosterButtonAtIndex(bool status, int index) {
  // An index outside 0 to 2 changes no button, but the line below still brings the controls into
  // view, even when `status` is false.
  if (index >= 0 && index < kBoosterCount) m_Booster_btn[index]->Object().SetActive(status);
  UpdateBottomButtonsCanvasGroups(1.f, true, true);
}

void InGameControlsComponent::ShowAllBoosterButton(bool status) {
  // Does not look at the slots, so true also reveals buttons without a booster until
  // `UpdateBoostersIconAndAmount` runs again.
  for (const Ref<Button>& button : m_Booster_btn) button->Object().SetActive(status);
}

void InGameControlsComponent::ShowEmojiButton(bool status) { m_EmojiButton_tgl->Object().SetActive(status); }
void InGameControlsComponent::ShowSettingsButton(bool status) { m_Setting_btn->Object().SetActive(status); }
void InGameControlsComponent::ShowWeaponButton(bool status) { m_Weapon_btn->Object().SetActive(status); }
void InGameControlsComponent::ShowAxeButton(bool status) { m_Axepick_btn->Object().SetActive(status); }
void InGameControlsComponent::ShowWalkButton(bool status) { m_Walk_btn->Object().SetActive(status); }

void InGameControlsComponent::ChangeCharacterOrderButtonStatus(bool status) {
  m_ChangeCharacter->Object().SetActive(status);
}

void InGameControlsComponent::ShoEpicWinAnimation() {
  GameManager::Instance().Templates->EpicWinUI.Instantiate({.parent = PanelObj});
}

// What the tutorial points at

Ref<RectTransform> InGameControlsComponent::GetFirstBoosterButtonRect() const {
  // Slot 0 is shown by button 2, the leftmost.
  return m_Booster_btn[Mirrored(0)]->Rectangle();
}

Ref<RectTransform> InGameControlsComponent::GetEmojiToggleRect() const { return m_EmojiButton_tgl->Rectangle(); }

Ref<RectTransform> InGameControlsComponent::GetTeamAbilityRect() const {
  return m_TeamAttackAbility->Object().Get<RectTransform>();
}

}  // namespace driftshot
