/*
 * Presents the result of a finished match. InitialiseRewardUI fills in the texts, picks the
 * buttons to offer and starts a tween sequence that slides the blocks in, counts the extra score
 * up and sends stars and coins flying. The player's balance already holds the reward by then, so
 * the coin count works backwards from it to find its starting number. The ways on hurry all of
 * these tweens to their end before they leave the screen.
 */
#include "battle/screen/InGameMatchEndComponent.hpp"

#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/MatchEndNames.hpp"
#include "battle/screen/widgets/ProgressLevelUI.hpp"
#include "battle/setup/NextMatch.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/loading/LoadSceneManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/messages/MessageWaitForOpponentResponse.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/currency/CurrenciesUI.hpp"
#include "effects/currency/RewadCoins.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

// Shared by the count-ups, the colour fades and the jolts, so that KillTweens can end them as one
// group. The flights and the slide of the player's card go by the id of RewadCoins instead.
constexpr std::string_view kTweenId = "EndMatchScreen";
constexpr float kSlideSeconds = 0.3f;
constexpr float kPauseBeforeFlight = 0.5f;
/// Up to here the player is led home after each match, where there is something new to be shown.
constexpr int kLastGuidedMatch = 3;

Tween CountUp(Ref<Label> label, int from, int to, float seconds) {
  // The label is captured by value, since the callback goes on running after this function has
  // returned.
  return TweenNumber(label, from, to, seconds, [label](int value) { label->SetText(std::to_string(value)); })
      .Id(kTweenId);
}

/// Flies a handful of icons; the target's parent gives a jolt when the last is in.
void Fly(RewadCoins::Type type, const SceneObject& from, Ref<SceneObject> to, float punch, float punchSeconds) {
  // The jolt starts when the flight ends and carries a different id from it. KillTweens must
  // therefore end the flights before it ends kTweenId, or a fresh jolt would slip past it.
  RewadCoins::instance()->Animate(type, from.Position2D(), to, Random::Range(5, 10),
                                  [=] { PunchScale(to->Parent(), punch, punchSeconds, 1).Id(kTweenId); });
}

/// Faded rather than switched off, since the top bar goes on answering the back key.
void FadeAway(SceneObject& panel) {
  // A panel without a group of its own gets one here. The fade carries no id, so KillTweens leaves
  // it to run its course.
  const Ref<CanvasGroup> group = panel.Get<CanvasGroup>() ? panel.Get<CanvasGroup>() : panel.Add<CanvasGroup>();
  TweenAlpha(group, 0.f, kSlideSeconds);
}

void StartRematch() {
  // Without a fresh tally, the last match's score and mission progress would count again.
  SetupMatchData(MatchType::Normal);
  LoadSceneManager::Instance().ChangeScene(Scenes::PlayerVSAI, false, false);
}

}  // namespace

InGameMatchEndComponent::InGameMatchEndComponent(Menu& menu) : MenuComponent(menu, MatchEndNames::kPanel) {
  m_GoToMainMenuBtn = BindButton(MatchEndNames::kGoToMainMenuButton, {this, &InGameMatchEndComponent::WinContinue});
  // The false asks for the lobby and a new opponent; a rematch comes in through ReplayMatch.
  m_PlayAnotherMatchButton = BindButton(MatchEndNames::kPlayButton, {this, [this] { PlayNormalMatch(false); }});
  m_ReplayButtonBtn = BindButton(MatchEndNames::kReplayButton, {this, &InGameMatchEndComponent::ReplayMatch});
  m_PlayerPersonalInfo = Find<PlayerPersonalInfo>(MatchEndNames::kPlayerPersonalInfo);
  m_CurrenciesUI = Find<CurrenciesUI>(MatchEndNames::kCurrenciesUI);
  m_WinUIRectT = Find<RectTransform>(MatchEndNames::kWinUI);
  m_LoseUIRectT = Find<RectTransform>(MatchEndNames::kLoseUI);
  // The emitters sit on the first child of each side's object. Both objects and their first
  // children must exist, even though InitialiseRewardUI copes with a missing particle system.
  m_ConfettiCanonL = Find(MatchEndNames::kLeft)->Child(0)->Get<ParticleSystem>();
  m_ConfettiCanonR = Find(MatchEndNames::kRight)->Child(0)->Get<ParticleSystem>();

  m_SoftCurText = Find<Label>(MatchEndNames::kSoftCurText);
  // The parent holds the label's whole reward block, which OfferWaysOn shows or hides in one go.
  m_SoftCurRewardRect = m_SoftCurText->Rectangle().ParentRect();
  m_ScoreCurText = Find<Label>(MatchEndNames::kScoreCurText);
  m_SpecialShotText = Find<Label>(MatchEndNames::kSpecialShotScoreText);
  m_SpecialShotStarUI = Find<Image>(MatchEndNames::kSpecialShotScoreStarUI);
  m_SoftCurRect = Find<RectTransform>(MatchEndNames::kSoftCurrencyIcon);
  m_ScoreCurRect = Find<RectTransform>(MatchEndNames::kScoreCurrencyIcon);
  m_CoinIconSC = Find<RectTransform>(MatchEndNames::kCoinIconSC);
  m_STAmount = Find<Label>(MatchEndNames::kProgressText);
  BindLootBox();
}

void InGameMatchEndComponent::InitialiseRewardUI(bool won, int soft, int score) {
  // Set before CheckForLootBox, whose answer reads it to decide whether the box can be claimed.
  m_won = won;
  CheckForLootBox(false);
  // Both answers are replaced with empty ones, so the back key cannot take the player out past the
  // buttons of this screen.
  BattleTopBar().SetupBackButton(
      false, [] {}, [] {});
  // What was paid, which is not always what the battle counted as it went.
  m_ExtraScore = Locate::Services().GetStatistics()->SpecialShotsScoreGain;
  // These hold the box to one opening and one doubling, and a new result makes both available
  // again.
  m_GotLootBox = m_GotDoubleReward = false;
  m_SoftCurText->SetText(std::to_string(soft));
  // Starts without the special shots: of a score of 120 with 30 from them, 90 is shown here, and
  // CountExtraScore later counts it up to 120.
  m_ScoreCurText->SetText(std::to_string(score - m_ExtraScore));
  m_WinUIRectT->Object().SetActive(won);
  m_LoseUIRectT->Object().SetActive(!won);
  ShowPlayerCard();
  OfferWaysOn();

  ShowComponent(true);
  FadeAway(*BattleTopBar().PanelObj);
  FadeAway(*BattleControls().PanelObj);
  BeginAnimationSequence(soft, score);
  if (won && m_ConfettiCanonL && m_ConfettiCanonR) {
    m_ConfettiCanonL->Play();
    m_ConfettiCanonR->Play();
  }
}

void InGameMatchEndComponent::ShowPlayerCard() {
  const PlayerDataSO& player = Locate::Player();
  m_PlayerPersonalInfo->Username->SetText(player.DISPLAYNAME());
  m_PlayerPersonalInfo->UserIcon->SetSprite(player.PLAYERAVATAR());
  m_PlayerPersonalInfo->LevelIcon->SetSprite(player.PLAYERLEVELICON());
  m_PlayerPersonalInfo->Flag->SetSprite(player.PLAYERFLAG());
}

void InGameMatchEndComponent::OfferWaysOn() {
  const MatchType type = MissionsManager::Instance().ReturnMatchType();
  // With a limit of 3, a count of 3 still leaves the main menu as the one button of the three on
  // show; a count of 4 lets the others appear if the match type allows it.
  const bool mayPlayOn = Career::FinishedMatches() > kLastGuidedMatch;
  m_PlayAnotherMatchButton->Object().SetActive(mayPlayOn && type == MatchType::Normal);
  m_ReplayButtonBtn->Object().SetActive(mayPlayOn && type != MatchType::BossMatch);
  m_SoftCurRewardRect->Object().SetActive(type == MatchType::Normal || type == MatchType::Tutorial);
}

void InGameMatchEndComponent::BeginAnimationSequence(int soft, int score) {
  const PlayerDataSO& player = Locate::Player();
  const int coins = player.SC();
  // The balance already includes the reward. With 500 coins of which 50 were just paid, the label
  // starts at 450 and FlyCoins counts it to 500. The max keeps a negative payment from starting
  // the label above the balance.
  const int coinsBefore = coins - std::max(soft, 0);
  m_CurrenciesUI->ScText->SetText(std::to_string(coinsBefore));
  m_CurrenciesUI->HcText->SetText(std::to_string(player.HC()));

  const auto slideIn = [](const Component& block) {
    return TweenAnchoredPosition(block.Object().Get<RectTransform>(), Vec2(0.f), kSlideSeconds).Eased(Ease::OutBounce);
  };
  // Stays outside the sequence and so runs beside it. Under this id KillTweens ends it together
  // with the flights.
  slideIn(*m_PlayerPersonalInfo).Id(RewadCoins::instance()->TweenID);
  seq = Sequence(this);
  // Must be appended before CountExtraScore, which joins its count to this slide.
  seq.Append(slideIn(*m_CurrenciesUI));
  CountExtraScore(score);

  m_STAmount->Object().GetInParents<ProgressLevelUI>()->ShowAndAnimate(score > 0);
  // Each flight brings its own pause, so when both are due the coins leave half a second after the
  // stars. A reward of zero drops the pause along with the flight.
  if (score > 0) seq.AppendInterval(kPauseBeforeFlight).AppendCallback([this] { FlyScore(); });
  if (soft > 0) seq.AppendInterval(kPauseBeforeFlight).AppendCallback([=, this] { FlyCoins(coinsBefore, coins); });
}

void InGameMatchEndComponent::CountExtraScore(int score) {
  constexpr float kCountSeconds = 2.f;
  constexpr float kFadeSeconds = 0.5f;
  m_SpecialShotText->Object().SetActive(m_ExtraScore > 0);
  m_SpecialShotStarUI->Object().SetActive(m_ExtraScore > 0);
  // Nothing to count: InitialiseRewardUI has then already written the full score.
  if (m_ExtraScore <= 0) return;

  const auto fadeTo = [this](float alpha) {
    TweenColor(m_SpecialShotText, kWhite.WithAlpha(alpha), kFadeSeconds).Id(kTweenId);
    TweenColor(m_SpecialShotStarUI, kWhite.WithAlpha(alpha), kFadeSeconds).Id(kTweenId);
  };
  m_SpecialShotText->SetText(fmt::format("+{}", m_ExtraScore));
  seq.Join(
      CountUp(m_ScoreCurText, score - m_ExtraScore, score, kCountSeconds).OnStart([=] { fadeTo(1.f); }).OnComplete([=] {
        fadeTo(0.f);
      }));
}

void InGameMatchEndComponent::FlyScore() {
  Fly(RewadCoins::Type::ST, m_ScoreCurRect->Object(), m_STAmount->Object(), 0.1f, 0.3f);
}

void InGameMatchEndComponent::FlyCoins(int from, int to) {
  constexpr float kCountSeconds = 1.5f;
  // The count starts together with the flight and does not wait for the first coin to land.
  CountUp(m_CurrenciesUI->ScText, from, to, kCountSeconds);
  Fly(RewadCoins::Type::SC, m_SoftCurRect->Object(), m_CoinIconSC->Object(), 0.2f, 0.5f);
}

void InGameMatchEndComponent::KillTweens() {
  // In this order, since the end of each may start some of the next.
  seq.Kill(Finish::Yes);
  // Ending the sequence may have set off FlyScore and FlyCoins. Their flights end here, and the
  // jolts they start are ended by the next call.
  driftshot::KillTweens(RewadCoins::instance()->TweenID, Finish::Yes);
  driftshot::KillTweens(kTweenId, Finish::Yes);
  // Comes last, so that the labels show the real balance whatever the count-ups wrote.
  UpdateCurrencyTexts();
}

void InGameMatchEndComponent::UpdateCurrencyTexts() {
  const PlayerDataSO& player = Locate::Player();
  GameManager::Log("XP: {}SC: {}HC: {}", player.XP(), player.SC(), player.HC());
  m_CurrenciesUI->ScText->SetText(std::to_string(player.SC()));
  m_CurrenciesUI->HcText->SetText(std::to_string(player.HC()));
}

void InGameMatchEndComponent::PlayNormalMatch(bool rematch) {
  KillTweens();
  RaiseCue(m_PlayAnotherMatchButton, Cues::OnButtonPressed);
  if (rematch) {
    const Template& window = GameManager::Instance().Templates->MessageWaitForOpponentResponse;
    // The rematch does not start here but is handed to the pop-up as a callback. The other
    // callback copies the button's handle instead of capturing this, so it does not depend on the
    // component.
    PopUpManager::Instance()
        .Show<MessageWaitForOpponentResponse>(window, {}, false)
        ->SetData(StartRematch, [replay = m_ReplayButtonBtn] { replay->Object().SetActive(false); });
  } else {
    OpenBattleLobbyVersus(MatchType::Normal);
  }
  GameManager::Instance().SaveRaftUserData();
}

void InGameMatchEndComponent::ReplayMatch() {
  TeamBuildManager::Instance().Rematch = true;
  if (BattleManager::BattleType() == MatchType::Normal) PlayNormalMatch(true);
}

// Serves winners too, through WinContinue, and is also where the notice about a loot box that
// would not open leads.
void InGameMatchEndComponent::LoseGoToMainMenu() {
  KillTweens();
  RaiseCue(m_GoToMainMenuBtn, Cues::OnButtonPressed);
  GameManager::Instance().SaveRaftUserData();
  GameManager::Instance().ResetRewardedDeliveryAdCounter();
  LoadSceneManager::Instance().ChangeScene(Scenes::MainMenu, true, true);
}

}  // namespace driftshot
