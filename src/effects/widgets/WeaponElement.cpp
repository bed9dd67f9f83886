/*
 * Switches a weapon card between a focused look, with coloured layers, shine and a swell, and a
 * plain one. `IsFocused` filters out repeats through `m_Focused`, while direct calls to
 * `OnFocused` or `OnUnFocused` apply the look again.
 */
#include "effects/widgets/WeaponElement.hpp"

#include "core/locale/LocaleManager.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {
namespace {

constexpr Vec3 kFocusedScale{1.1f, 1.1f, 1.f};
constexpr float kSwellSeconds = 1.f;

}  // namespace

void WeaponElement::OnFocused() {
  for (const auto& [text, impact] :
       {std::pair{EffectiveText, SlotOne}, {UneffectiveText, SlotTwo}, {NeutralText, SlotThree}}) {
    LocaleManager::SetLocaText(text, GetLocaFromType(impact), EnumName(impact));
  }
  // This has to come before the tween, because `ShowFocus` kills the tweens on the object and
  // would end the swell at once.
  ShowFocus(true);
  TweenScale(Object(), kFocusedScale, kSwellSeconds);
}

void WeaponElement::OnUnFocused() {
  ShowFocus(false);
  // `ShowFocus` has already killed a swell that was under way, so nothing pulls the scale back
  // towards 1.1.
  Object().SetLocalScale(1.f);
}

void WeaponElement::IsFocused(bool focused) {
  if (focused != m_Focused) focused ? OnFocused() : OnUnFocused();
}

void WeaponElement::ShowFocus(bool focused) {
  m_Focused = focused;
  KillTweens(Object());
  if (Shine) Shine->SetActive(focused);
  for (const auto& [layer, color] : {std::pair{EffectiveImage, EffectiveColor},
                                     {UnEffectiveImage, UnEffectiveColor},
                                     {NeutralImage, NeutralColor},
                                     {outline, OulineColor}}) {
    if (layer) layer->SetColor(focused ? color : UnfocusedColor);
  }
}

std::string_view WeaponElement::GetLocaFromType(EffectImpact impact) {
  switch (impact) {
    case EffectImpact::Effective: return "GENERAL_EFFECTIVE";
    case EffectImpact::Uneffective: return "GENERAL_UNEFFECTIVE";
    default: return "GENERAL_NEUTRAL";
  }
}

}  // namespace driftshot
