/*
 * Shows a hit or a heal as a number in the world, holds it for a moment, then fades it frame by
 * frame and destroys its object. `Tint` is virtual, so the same fade also colours the name in the
 * clan variant.
 */
#include "battle/screen/widgets/FloatDamage.hpp"

#include <fmt/format.h>

#include "engine/scene/Behaviour.hpp"
#include "engine/text/WorldText.hpp"

namespace driftshot {
namespace {

constexpr float kSecondsBeforeFade = 0.5f;
constexpr float kFaintestAlpha = 0.01f;

}  // namespace

std::string FormatDamage(float damage, bool isHeal) {
  const char sign = isHeal ? '+' : '-';
  return damage < 1.f ? fmt::format("{}{:.2f}", sign, damage) : fmt::format("{}{:g}", sign, damage);
}

void FloatDamage::SetupText(float damage, bool isHeal) {
  color = isHeal ? healColor : floatText->GetColor();
  alpha = color.a;
  Tint(color);
  floatText->SetText(FormatDamage(damage, isHeal));
  After(kSecondsBeforeFade, [this] { startFade = true; });
}

void FloatDamage::Update() {
  if (!startFade) return;

  // Each frame takes a share of what is left, so alpha nears 0 without landing on it: at a speed
  // of 5 and a frame of 0.02 s, 1 becomes 0.9, then 0.81. Hence the cut-off at `kFaintestAlpha`.
  alpha = Lerp(alpha, 0.f, Time::Delta() * alphaSpeed);
  Tint(color.WithAlpha(alpha));
  if (alpha <= kFaintestAlpha) Object().Destroy();
}

void FloatDamage::Tint(const Color& tint) { floatText->SetColor(tint); }

void FloatDamageClanMember::SetupText(std::string_view name, float damage, bool isHeal) {
  floatNameText->SetText(name);
  FloatDamage::SetupText(damage, isHeal);
}

void FloatDamageClanMember::Tint(const Color& tint) {
  FloatDamage::Tint(tint);
  floatNameText->SetColor(tint);
}

}  // namespace driftshot
