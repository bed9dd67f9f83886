/*
 * Draws health as two fills: the front one jumps to the new value, and the red one drains down to
 * it by a tween. `m_FireIsOn` spans a burst, from its first hit until the red bar has caught up,
 * and keeps later hits from raising `OnGetDamage` again.
 */
#include "battle/screen/widgets/HealthbarUI.hpp"

#include "battle/Sides.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

/// A bar that is still in use never looks empty.
constexpr float kLeastFill = 0.015f;
constexpr float kSecondsToDrainAll = 10.f;
constexpr float kRedFadeSeconds = 0.1f;

}  // namespace

void HealthbarUI::OnStart() { SetInitialHealth(1.f, 1.f); }

float HealthbarUI::ShowHealth(float maxHealth, float curHealth) {
  const float fill = std::clamp(curHealth / maxHealth, kLeastFill, 1.f);
  healthbarImage->SetFillAmount(fill);
  healthbarImage->SetColor(HealthGradient.Evaluate(fill));
  return fill;
}

void HealthbarUI::SetInitialHealth(float maxHealth, float curHealth) {
  RedHealthbarImage->SetFillAmount(ShowHealth(maxHealth, curHealth));
}

void HealthbarUI::SetDamage(float maxHealth, float /*prevHealth*/, float curHealth) {
  const float fill = ShowHealth(maxHealth, curHealth);
  // Measured from where the red bar stands now, not from the previous health, so quick hits add
  // up. A red bar at 0.8 over a new fill of 0.5 drains for 3 seconds.
  const float lost = RedHealthbarImage->FillAmount() - fill;
  UiFlashEffect->StartFadeOff(1.f, 0.f, false);
  if (!std::exchange(m_FireIsOn, true)) OnGetDamage.Invoke();

  KillTweens(RedHealthbarImage);
  RedHealthbarImage->SetAlpha(1.f);
  TweenFill(RedHealthbarImage, fill, std::max(lost, 0.f) * kSecondsToDrainAll).OwnedBy(this).OnComplete([this] {
    m_FireIsOn = false;
    TweenAlpha(RedHealthbarImage, 0.f, kRedFadeSeconds);
  });
}

void HealthbarUI::ClearHealthBar() {
  KillTweens(RedHealthbarImage);
  // The drain that would have lowered this has just been killed. Left up, it would keep the next
  // hit from raising its event.
  m_FireIsOn = false;
  healthbarImage->SetFillAmount(0.f);
  RedHealthbarImage->SetFillAmount(0.f);
}

void HealthbarUI::SetFaceDirectionUI(int teamIndex) {
  if (teamIndex != kPlayerSide && teamIndex != kOpponentSide) return Log::Error("Wrong team index number!!!");
  faceUi->SetLocalScale(Vec2(teamIndex == kPlayerSide ? 1.f : -1.f, faceUi->LocalScale().y));
}

float HealthbarUI::GetLerpValue(float valueA, float valueB, float t, float min, float max) {
  // The bounds are swapped to turn the scale round: with `min` 2, `max` 6 and `t` 3 the share is
  // 0.75, so values 0 and 10 give 7.5.
  return Lerp(valueA, valueB, InverseLerp(max, min, t));
}

}  // namespace driftshot
