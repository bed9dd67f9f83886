/*
 * Writes three ready-made strings into the experience, soft and hard currency labels, and bounces
 * the whole block to an anchored position of zero.
 */
#include "effects/currency/CurrenciesUI.hpp"

#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

void CurrenciesUI::InitializeTexts(std::string_view exp, std::string_view sc, std::string_view hc) {
  ExpText->SetText(exp);
  ScText->SetText(sc);
  HcText->SetText(hc);
}

void CurrenciesUI::TweenToAchorZero(float tweenDur) {
  TweenAnchoredPosition(Object().Get<RectTransform>(), Vec2(0.f), tweenDur).Eased(Ease::OutBounce);
}

}  // namespace driftshot
