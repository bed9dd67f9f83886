/*
 * Fades the alpha of an image or sprite down to a floor, one step a frame. `StartFadeOff` just
 * records the range and raises `FadeEffectState`; `Update` does the stepping, starting from the
 * next time it runs.
 */
#include "effects/widgets/UI_FlashEffect.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot {
namespace {

constexpr float kSecondFlashAlpha = 0.3f;

}  // namespace

void UI_FlashEffect::StartFadeOff(float from, float to, bool doubleEffect) {
  if (FadeEffectState) return;
  m_StartValue = from;
  m_EndValue = to;
  m_DoubleEffct = doubleEffect;
  FadeEffectState = true;
}

Routine UI_FlashEffect::FadeOff(float from, float to) {
  for (float alpha = from; alpha > to;) {
    alpha = Faded(alpha, to);
    ShowAlpha(alpha);
    co_await NextFrame();
  }
  FadeEffectState = false;
}

void UI_FlashEffect::OnCreate() {
  if (UiType == UI_Type::UI_Image) {
    m_Image = Object().Get<Image>();
    // The colour is read once, so each later step overwrites a colour that other code has set
    // since.
    m_ImageColor = m_Image->GetColor();
  } else {
    m_Sprite = Object().Get<SpriteRenderer>();
    m_ImageColor = m_Sprite->GetColor();
  }
}

void UI_FlashEffect::Update() {
  if (std::exchange(fadeOff, false)) StartFadeOff(startValue, endValue);
  if (!FadeEffectState) return;

  m_StartValue = Faded(m_StartValue, m_EndValue);
  ShowAlpha(m_StartValue);
  // An exact comparison works here, since `Faded` returns the floor itself once the step would
  // reach or pass it.
  if (m_StartValue != m_EndValue) return;
  FadeEffectState = false;
  // `FadeEffectState` must be cleared first, or this call would be ignored. It also resets
  // `m_DoubleEffct` through the default argument, so the second flash is the last.
  if (m_DoubleEffct) StartFadeOff(kSecondFlashAlpha, 0.f);
}

float UI_FlashEffect::Faded(float alpha, float floor) const {
  return std::max(alpha - fadeSpeed * Time::Delta(), floor);
}

void UI_FlashEffect::ShowAlpha(float alpha) {
  if (m_Image) m_Image->SetColor(m_ImageColor.WithAlpha(alpha));
  if (m_Sprite) m_Sprite->SetColor(m_ImageColor.WithAlpha(alpha));
}

}  // namespace driftshot
