/*
 * Draws the team attack's charge, which is kept in the player's data, and runs the attack from the
 * button's press to its end. `UpdateBar` redraws the charge, and in battle a full bar starts to
 * glow once the redraw is done. `UseTeamAttack` raises `m_TeamAttackInUse`, which freezes the
 * button until `UsedTeamAttack` or `StopTeamAttack` lowers it. Tweens belong either to this object
 * or to the id `kFullBarEffect`, and each group has to be stopped in its own way.
 */
#include "battle/screen/widgets/TeamAttackAbility.hpp"

#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/GameManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/weapons/WeaponAbilityManager.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr std::string_view kFullBarEffect = "TeamAttackBarEffect";

constexpr float kLeadSeconds = 0.5f;
constexpr float kFollowSeconds = 1.f;
constexpr float kShakeStrength = 10.f;
constexpr float kShakeSeconds = 2.f;
constexpr float kButtonFadeSeconds = 0.2f;
constexpr float kBarFadeSeconds = 0.1f;

constexpr float kRainbowSeconds = 1.f;
constexpr float kGlowGrowth = 15.f;
constexpr float kGlowGrowthSeconds = 1.f;
constexpr float kGlowColourSeconds = 0.5f;

bool IsInBattle() { return static_cast<bool>(Menu::CurrentMenu().As<InGameMenu>()); }

void GiveAura(int side) {
  for (const Ref<CrewMember>& member : BattleManager::Instance().TeamOf(side).Members())
    WeaponAbilityManager::Instance().ApplyTeamAttack(member);
}

Tween TweenThrough(Ref<Image> image, const Gradient& colours, float seconds) {
  return TweenNumber(image, 0.f, 1.f, seconds,
                     [image, colours](float share) { image->SetColor(colours.Evaluate(share)); })
      .Eased(Ease::Linear);
}

}  // namespace

void TeamAttackAbility::Init() {
  Object().SetActive(true);
  ActivateTeamAttackUseButton(false, 0.f);
  if (IsInBattle()) {
    // `Init` can run more than once, and without this each run would add another handler to the
    // same press.
    TeamAttackButton->onClick.Clear();
    TeamAttackButton->onClick.Add(this, [this] { UseTeamAttack(false); });
  }
  UpdateBar(false, true);
}

void TeamAttackAbility::OnDisable() {
  // The glow's loops are found by their id and repeat forever, so they are stopped apart from the
  // tweens that this object owns.
  TeamAttackFeedbackBarEffect_Tween(false);
  KillTweens(this);
}

void TeamAttackAbility::UpdateBar(bool topUp, bool shake) {
  const GameManager& game = GameManager::Instance();
  // A lone survivor cannot use the charge, but keeps it for the next match.
  if (topUp) Locate::Player().UserVars.SpecialShotScore = game.m_MaxSpecialAttackScore;
  if (IsInBattle() && BattleManager::Instance().TeamOf(kPlayerSide).TeamHealth == 1) {
    // The exchange lets the bar fade out once, however often the charge changes afterwards.
    if (!std::exchange(OnePlayerLeft, true)) DeactivateBar();
    return;
  }

  if (topUp && shake) {
    // The earlier shake is finished, not just dropped, so that the bar is back in its resting
    // place. Otherwise the new shake would take a displaced position as its centre.
    m_Shake.Kill(Finish::Yes);
    m_Shake = ShakeAnchoredPosition(m_AbilityBar, Vec2(kShakeStrength), kShakeSeconds).Unscaled().OwnedBy(this);
  }

  // An earlier redraw would go on towards its own charge, and could light up a bar that has since been spent.
  m_Redraw.Kill();
  const float fill = game.GetSpecialShotFillAmount();
  // The steps run one after the other: the paler bar takes 0.5 s to reach the new charge, then the
  // main one follows for 1 s. Only after both does the callback decide on the glow, with the
  // charge read at the start.
  m_Redraw = Sequence(this)
                 .Append(TweenFill(SliderFillEffect, fill, kLeadSeconds).Eased(Ease::OutSine))
                 .Append(TweenFill(SliderMain, fill, kFollowSeconds).Eased(Ease::OutSine))
                 .AppendCallback([this, fill] { OnBarRedrawn(fill); })
                 .Unscaled();
}

void TeamAttackAbility::OnBarRedrawn(float fill) {
  if (!IsInBattle()) {
    ActivateTeamAttackUseButton(false, 0.f);
  } else if (fill == 1.f) {
    TeamAttackFeedbackBarEffect_Tween(true);
  }
}

void TeamAttackAbility::ActivateTeamAttackUseButton(bool value, float speed) {
  GameManager::Log("HIDING BUTTON? {}", value);
  // While an attack is in use, requests to show the button are dropped as well as those to hide
  // it.
  if (m_TeamAttackInUse) return;

  m_ButtonFade.Kill();
  const Ref<CanvasGroup> group = TeamAttackButton->Object().Get<CanvasGroup>();
  const float alpha = value ? 1.f : 0.f;
  // Alpha and input are set together here, both at once for a speed of 0 and at the end of a fade.
  // A button that fades in thus takes its input state from this at the end.
  const Action settle = [group, alpha, value] { group->Set(alpha, value, value); };
  if (speed <= 0.f) return settle();

  // A button on its way out must not take a second press.
  if (!value) group->SetInteractable(false);
  m_ButtonFade = TweenAlpha(group, alpha, speed).Unscaled().OwnedBy(this).OnComplete(settle);
}

void TeamAttackAbility::OfferIfReady() {
  const bool isCharged = GameManager::Instance().GetSpecialShotFillAmount() == 1.f;
  if (isCharged && BattleManager::Instance().TeamOf(kPlayerSide).TeamHealth > 1)
    ActivateTeamAttackUseButton(true, kButtonFadeSeconds);
}

void TeamAttackAbility::TeamAttackFeedbackBarEffect_Tween(bool play) {
  // Rewinding puts the colours and the glow's size back to their starting values; killing alone
  // would leave them wherever the loop stood. It also runs before a start, so that two sets of
  // loops cannot pile up.
  RewindTweens(kFullBarEffect);
  KillTweens(kFullBarEffect);
  if (!play) return;

  for (const Tween& loop : {
           TweenThrough(SliderMain, Rainbow, kRainbowSeconds),
           TweenThrough(GlowBackground, glowGradient, kGlowColourSeconds),
           TweenSizeDelta(GlowBackground->Rectangle(), Vec2(kGlowGrowth), kGlowGrowthSeconds)
               .From(Vec2(0.f))
               .Eased(sizeCurve),
       }) {
    // Yoyo plays each loop forwards and then backwards, so the colours and the size return without
    // a jump.
    loop.Loops(kLoopForever, LoopType::Yoyo).Unscaled().Id(kFullBarEffect);
  }
}

void TeamAttackAbility::DeactivateBar() {
  // The group's input is switched off only when the fade is over, 0.1 s later.
  TweenAlpha(m_GroupMain, 0.f, kBarFadeSeconds).Unscaled().OwnedBy(this).OnComplete([this] {
    m_GroupMain->Set(0.f, false, false);
  });
}

void TeamAttackAbility::UseTeamAttack(bool isAI) {
  if (!IsInBattle()) return;

  // The fade comes first: once the attack is in use it would be ignored.
  if (!isAI) ActivateTeamAttackUseButton(false, kButtonFadeSeconds);
  // From here until the flag is lowered, the button ignores `ActivateTeamAttackUseButton`, and
  // `UsedTeamAttack` has something to end.
  m_TeamAttackInUse = true;

  const int side = isAI ? kOpponentSide : kPlayerSide;
  GiveAura(side);
  BattleManager::Instance().SetTeamAttackState(side, true);
}

void TeamAttackAbility::UsedTeamAttack(bool /*isAI*/) {
  if (!m_TeamAttackInUse) return;

  GameManager::Log("---------------USED TEAM ATTACK");
  // The turn decides who pays, not the argument. An attack that ends on the opponent's turn leaves
  // the player's charge and glow as they are.
  if (BattleManager::Instance().IsPlayersTurn()) {
    GameManager::Log("---------------SPECIAL SCORE GOES 0");
    // The charge has to be emptied before `UpdateBar`, which reads it to find where the bar should
    // go.
    Locate::Player().UserVars.SpecialShotScore = 0.f;
    TeamAttackFeedbackBarEffect_Tween(false);
    UpdateBar(false, true);
  }
  m_TeamAttackInUse = false;
}

void TeamAttackAbility::StopTeamAttack() {
  // Unlike `UsedTeamAttack`, this leaves the charge untouched and does not redraw the bar.
  TeamAttackFeedbackBarEffect_Tween(false);
  m_TeamAttackInUse = false;
}

void TeamAttackAbility::ApplyTeamAttackEffect() { GiveAura(kPlayerSide); }

void TeamAttackAbility::SetShotWithTeamAttack(bool status) {
  GameManager::Log("SET : Shot With Team attack {}", status);
  m_ShotWithTeamAttack = status;
}

Ref<RectTransform> TeamAttackAbility::GetTeamAttackButton() const { return TeamAttackButton->Rectangle(); }

}  // namespace driftshot
