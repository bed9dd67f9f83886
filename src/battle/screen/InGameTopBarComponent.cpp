/*
 * Keeps the battle's top bar up to date: the players' cards, health bars, turn clock, barrel marks
 * and emojis. The constructor looks the widgets up once, hides the clock and fills in the player's
 * own card. The opponent's card is filled later, by a different method for each kind of opponent,
 * and the random and tutorial ones end in SetRealPlayerEnemyInfos. Health calls take a team index
 * that picks the bar, and a value out of range throws instead of touching another bar.
 */
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/BattleTopBarNames.hpp"

#include <fmt/format.h>

#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/Sides.hpp"
#include "battle/TeamBuild.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/MissionTracker.hpp"
#include "battle/screen/widgets/HealthbarUI.hpp"
#include "battle/screen/widgets/SpecialShotPooling.hpp"
#include "battle/screen/widgets/TurnTimerUI.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "battle/setup/OpponentLooks.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "battle/setup/RandomNamesAI.hpp"
#include "core/GameManager.hpp"
#include "core/menus/BackButton.hpp"
#include "core/tools/GameTools.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/widgets/EmojiControllerUI.hpp"
#include "engine/base/Random.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kCardFadeSeconds = 0.3f;

/// A picture that is missing shows as nothing, and not as a white square.
void ShowPicture(Image& image, Sprite sprite) {
  // Tested before the next line moves the sprite away, after which it may be empty.
  image.SetEnabled(static_cast<bool>(sprite));
  image.SetSprite(std::move(sprite));
}

void ShowLevel(const PlayerPersonalInfo& card, int level) {
  // The level is part of the picture's name: level 12 looks for "SpriteBase/PlayerLevel/level12".
  ShowPicture(*card.LevelIcon, Sprite::Find(fmt::format("SpriteBase/PlayerLevel/level{}", level)));
}

// Switches off the object two levels above the picture, so that its surroundings go too.
// SetRealPlayerEnemyInfos does not switch it on again.
void HideFlag(const PlayerPersonalInfo& card) { card.Flag->Object().Parent()->Parent()->SetActive(false); }

float CrewHealthOf(int side) {
  const Ref<TeamBuild> teams = GameManager::Instance().TeamBuildReference();
  // Without teams the crew counts as having no health.
  if (!teams) return 0.f;

  float health = 0.f;
  // A member below zero counts as zero, so that overkill does not eat into the others' health: 40,
  // -15 and 60 give 100 and not 85.
  for (const Ref<CrewMember>& member : teams->_teams.at(side).Members()) health += std::max(member->health, 0.f);
  return health;
}

}  // namespace

InGameTopBarComponent::InGameTopBarComponent(Menu& menu)
    : MenuComponent(menu, BattleTopBarNames::kPanel),
      m_PlayerPersonalInfoLeft(Find<PlayerPersonalInfo>(BattleTopBarNames::kPlayerPersonalInfoLeft)),
      m_PlayerPersonalInfoRight(Find<PlayerPersonalInfo>(BattleTopBarNames::kPlayerPersonalInfoRight)),
      m_RightRandomNames(Find<RandomNamesAI>(BattleTopBarNames::kRightPlayer)),
      m_healthbar{Find<HealthbarUI>(BattleTopBarNames::kHealthBarL), Find<HealthbarUI>(BattleTopBarNames::kHealthBarR)},
      m_EmojiController_L(Find<EmojiControllerUI>(BattleTopBarNames::kEmojiControllerL)),
      m_EmojiController_R(Find<EmojiControllerUI>(BattleTopBarNames::kEmojiControllerR)),
      m_TimerCounter(Find<TurnTimerUI>(BattleTopBarNames::kTimer)),
      m_TimerTurn(Find(BattleTopBarNames::kTimerTurn)),
      m_Timer(Find(BattleTopBarNames::kTimerText)),
      m_BarrelLeft(Find(BattleTopBarNames::kBarrelLeft)),
      m_BarrelRight(Find(BattleTopBarNames::kBarrelRight)),
      m_BackButton(Find<BackButton>(BattleTopBarNames::kBackButton)),
      m_SpecialShotContainer(Find(BattleTopBarNames::kSpecialShotContainer)),
      m_specialShootPooler(Find<SpecialShotPooling>(BattleTopBarNames::kSpecialShotContainer)),
      m_Missions(std::make_unique<MissionTracker>(menu)) {
  // The clock starts out invisible and deaf to touches, until TimerCanvasGroup is called with
  // true.
  TimerCanvasGroup(false);
  InitUpdates();
  // Early in a career the back button gets no way to the main menu here. The callback asks for the
  // controls when it runs and not now, because InGameMenu builds them after the top bar.
  if (Career::FinishedMatches() > kLessonMatch) SetupBackButton(true, [] { BattleControls().GoToMainMenu(); });
}

// Defined here because destroying the unique_ptr needs the complete MissionTracker, which this
// file includes.
InGameTopBarComponent::~InGameTopBarComponent() = default;

// Runs in the constructor and again through InGameMenu::InitialiseTutorialPlayerInfo, so whatever
// is added here must bear being repeated.
void InGameTopBarComponent::InitUpdates() {
  m_specialShootPooler->InitPooler(m_SpecialShotContainer);

  const PlayerDataSO& player = Locate::Player();
  const PlayerPersonalInfo& card = *m_PlayerPersonalInfoLeft;
  card.Username->SetText(player.m_DisplayName);
  ShowPicture(*card.UserIcon, player.PLAYERAVATAR());
  ShowPicture(*card.LevelIcon, player.m_PlayerLevelIcon);
  ShowPicture(*card.Flag, player.m_PlayerFlag);
}

// The opponent's card

void InGameTopBarComponent::SetRandomAiInfos() {
  KeyValueStore& store = Service<KeyValueStore>();
  // Missing values are stored and not just shown, so that the reads below find both keys and a
  // second call brings up the same opponent.
  if (!store.HasKey(MatchKeys::kLevel)) store.SetInt(MatchKeys::kLevel, 1);

  // A name drawn here is stored, so that the flag drawn for it is its own.
  if (!store.HasKey(MatchKeys::kName)) store.SetString(MatchKeys::kName, m_RightRandomNames->GetRandomName());
  SetRealPlayerEnemyInfos(store.GetString(MatchKeys::kName), store.GetInt(MatchKeys::kLevel), OpponentFlag(),
                          OpponentPortrait());
}

void InGameTopBarComponent::SetTutorialAiInfos() {
  // The empty flag merely switches the image off; HideFlag then removes what surrounds it, which
  // would otherwise stay as an empty frame.
  SetRealPlayerEnemyInfos("Pirates", 1, {}, GameTools::GetCharSkinSpriteFromPath("/pirate"));
  HideFlag(*m_PlayerPersonalInfoRight);
}

// An empty flag or portrait is allowed and switches its image off.
void InGameTopBarComponent::SetRealPlayerEnemyInfos(std::string_view name, int level, Sprite flag, Sprite userIcon,
                                                    std::string_view, Sprite) {
  const PlayerPersonalInfo& card = *m_PlayerPersonalInfoRight;
  card.Username->SetText(name);
  ShowLevel(card, level);
  ShowPicture(*card.Flag, std::move(flag));
  ShowPicture(*card.UserIcon, std::move(userIcon));
}

void InGameTopBarComponent::SetBossInfos(std::string_view name, int /*level*/) {
  const PlayerPersonalInfo& card = *m_PlayerPersonalInfoRight;
  card.Username->SetText(name);
  ShowPicture(*card.UserIcon, "SpriteBase/Clan/ClanBoss/Small/BOSS_2");
  // No level is shown for a boss, so the icon's parent is switched off and not just the picture.
  card.LevelIcon->Object().Parent()->SetActive(false);
  HideFlag(card);
}

const std::string& InGameTopBarComponent::GetOpponentDisplayName() const {
  // Read back from the card, so it is whatever name was last put there, be it a drawn one, the
  // tutorial's or a boss's.
  return m_PlayerPersonalInfoRight->Username->Text();
}

Sprite InGameTopBarComponent::GetOpponentLevelIcon() const { return m_PlayerPersonalInfoRight->UserIcon->GetSprite(); }

void InGameTopBarComponent::SetAlphaToProfiles(float alpha) {
  for (const Ref<PlayerPersonalInfo>& card : {m_PlayerPersonalInfoLeft, m_PlayerPersonalInfoRight}) {
    // A fade still running on the card is stopped first, or the two would pull the alpha towards
    // different values.
    KillTweens(card->CanvasGroup);
    TweenAlpha(card->CanvasGroup, alpha, kCardFadeSeconds);
  }
}

Ref<SceneObject> InGameTopBarComponent::ReturnPlayerRankIconTransform() const {
  return m_PlayerPersonalInfoLeft->UserIcon->Object();
}

// Health

void InGameTopBarComponent::SetDamage(int teamIndex, float memberMaxHealth, float previousHealth) {
  // The bar's full length is one member's maximum times the crew size: 100 each would make 300 for
  // a crew of three. The current health is summed up here, so the hit must already have been taken
  // off the members, with the sum from before it passed as previousHealth.
  m_healthbar.at(teamIndex)->SetDamage(memberMaxHealth * kRaftCrewSize, previousHealth, CrewHealthOf(teamIndex));
}

float InGameTopBarComponent::GetHealthbarValue(int teamIndex) const {
  // Gives the share of the bar that the red image fills at this moment, not a figure worked out
  // from the crew.
  return m_healthbar.at(teamIndex)->RedHealthbarImage->FillAmount();
}

void InGameTopBarComponent::HealthbarState(bool state) {
  // The parent is switched, so that anything grouped with the bar comes and goes with it.
  for (const Ref<HealthbarUI>& bar : m_healthbar) bar->Object().Parent()->SetActive(state);
}

void InGameTopBarComponent::ResetHealthBar(int teamIndex) { m_healthbar.at(teamIndex)->ClearHealthBar(); }

void InGameTopBarComponent::SetInitialBossHealth(int teamIndex, float maxHealth, float curHealth) {
  m_healthbar.at(teamIndex)->SetInitialHealth(maxHealth, curHealth);
}

void InGameTopBarComponent::SetBossDamage(int teamIndex, float maxHealth, float curHealth, float prevHealth) {
  // A boss's maximum is already the whole bar and is not multiplied by the crew size. Mind the
  // order: this method takes the current health before the previous one, while the widget wants
  // the previous one first.
  m_healthbar.at(teamIndex)->SetDamage(maxHealth, prevHealth, curHealth);
}

// The clock

void InGameTopBarComponent::ShowTimer(bool status) {
  // Switches the objects themselves, whereas TimerCanvasGroup changes just the opacity and input
  // of the clock's group. Neither undoes the other.
  m_Timer->SetActive(status);
  m_TimerTurn->SetActive(status);
}

void InGameTopBarComponent::TimerCanvasGroup(bool state) {
  // Opacity and input go together, so that a clock nobody can see does not catch touches meant for
  // what lies beneath.
  UpdateCanvasGroups(*m_TimerCounter->Object().Get<CanvasGroup>(), state ? 1.f : 0.f, state, state);
}

void InGameTopBarComponent::PauseRoundTimer(bool status) { m_TimerCounter->PauseRoundTimer(status); }

void InGameTopBarComponent::UpdateCanvasGroups(CanvasGroup& group, float alpha, bool interactable,
                                               bool blocksRaycasts) {
  group.Set(alpha, interactable, blocksRaycasts);
}

// The rest

void InGameTopBarComponent::LeftBarrelIndicatorStatus(bool status) { m_BarrelLeft->SetActive(status); }
void InGameTopBarComponent::RightBarrelIndicatorStatus(bool status) { m_BarrelRight->SetActive(status); }

void InGameTopBarComponent::ShowEmojiUI(Sprite emoji, float timer, int teamIndex) {
  // Any index other than the player's own counts as the opponent. The answer picks the controller
  // and is also passed on to it.
  const bool isOpponent = teamIndex != kPlayerSide;
  (isOpponent ? m_EmojiController_R : m_EmojiController_L)->ShowEmoji(std::move(emoji), timer, isOpponent);
}

void InGameTopBarComponent::SetupBackButton(bool isMainMenu, Action onYes, Action onNo) {
  // The widget takes the flag last, while this method takes it first.
  m_BackButton->SetData(std::move(onYes), std::move(onNo), isMainMenu);
}

}  // namespace driftshot
