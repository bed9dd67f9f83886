#pragma once

#include "core/singletons/SingletonObj.hpp"
#include "engine/render/Gradient.hpp"
#include "engine/timing/Curve.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class Button;
class CanvasGroup;
class Image;
class RectTransform;

/// The bar that damage charges, and the button that spends a full one on a turn in which the whole crew fires.
/// At home it only shows the charge.
class TeamAttackAbility : public SingletonObj<TeamAttackAbility> {
 public:
  void Init();
  void Hide() { Object().SetActive(false); }

  /// Redraws the bar; with `topUp`, charges it fully first. A player with one member left loses the bar instead.
  void UpdateBar(bool topUp, bool shake);
  /// Fades the button in or out over `speed` seconds. Ignored during a team attack.
  void ActivateTeamAttackUseButton(bool value, float speed);
  /// Fades the button in, if the bar is full and the player has at least two of the crew left.
  void OfferIfReady();
  /// Starts or stops the glow of a full bar.
  void TeamAttackFeedbackBarEffect_Tween(bool play);
  void DeactivateBar();

  /// Starts a team attack, for the opponent or for the player.
  void UseTeamAttack(bool isAI);
  /// Ends it. Only one that ends on the player's turn spends the charge.
  void UsedTeamAttack(bool isAI);
  void StopTeamAttack();
  /// Gives the player's crew the aura of a team attack.
  void ApplyTeamAttackEffect();

  bool TeamAttackInUse() const { return m_TeamAttackInUse; }
  /// Whether the shot in flight belongs to a team attack.
  bool ShotWithTeamAttack() const { return m_ShotWithTeamAttack; }
  void SetShotWithTeamAttack(bool status);
  Ref<RectTransform> GetTeamAttackButton() const;

  // Set by the scene
  /// Has a `CanvasGroup` beside it.
  Ref<Button> TeamAttackButton;
  /// The charge, and a paler one that runs ahead of it. Each shows it as its fill amount.
  Ref<Image> SliderMain;
  Ref<Image> SliderFillEffect;
  Ref<CanvasGroup> m_GroupMain;
  /// What shakes at a top-up.
  Ref<RectTransform> m_AbilityBar;
  /// The colours that a full bar runs through, and its glow's colours and swelling.
  Gradient Rainbow;
  Ref<Image> GlowBackground;
  Gradient glowGradient;
  Curve sizeCurve;

 private:
  void OnDisable() override;
  void OnBarRedrawn(float fill);

  bool m_TeamAttackInUse = false;
  bool m_ShotWithTeamAttack = false;
  bool OnePlayerLeft = false;
  Tween m_Redraw;
  Tween m_Shake;
  Tween m_ButtonFade;
};

}  // namespace driftshot
