#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

class Image;
class SpriteRenderer;

struct UI_FlashEffectSettings {
  enum class UI_Type { UI_Image, SpriteRender };

  UI_Type UiType = UI_Type::UI_Image;
  /// Alpha a second.
  float fadeSpeed = 0.f;
  // For trying it out: setting `fadeOff` plays one fade between these two.
  float startValue = 0.f;
  float endValue = 0.f;
  bool fadeOff = false;
};

/// Flashes the image or sprite on its object, by raising its alpha and letting it die away.
class UI_FlashEffect : public Configured<UI_FlashEffectSettings> {
 public:
  using Configured::Configured;

  /// Ignored during a fade. With `doubleEffect` a second flash follows.
  void StartFadeOff(float from, float to, bool doubleEffect = false);
  /// A single fade, as a routine.
  Routine FadeOff(float from, float to);

 private:
  void OnCreate() override;
  void Update() override;
  float Faded(float alpha, float floor) const;
  void ShowAlpha(float alpha);

  Ref<Image> m_Image;
  Ref<SpriteRenderer> m_Sprite;
  Color m_ImageColor;
  bool FadeEffectState = false;
  float m_StartValue = 0.f;
  float m_EndValue = 0.f;
  bool m_DoubleEffct = false;
};

}  // namespace driftshot
