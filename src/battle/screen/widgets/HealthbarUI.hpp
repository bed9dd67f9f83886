#pragma once

#include "engine/render/Gradient.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class UI_FlashEffect;

/// A side's health. A hit takes its bite at once, and a red bar behind it drains after.
class HealthbarUI : public Component {
 public:
  void SetDamage(float maxHealth, float prevHealth, float curHealth);
  /// The same without any show.
  void SetInitialHealth(float maxHealth, float curHealth);
  void ClearHealthBar();
  /// Turns the face towards the other side.
  void SetFaceDirectionUI(int teamIndex);
  /// `valueA` where `t` is `max`, and `valueB` where it is `min`.
  static float GetLerpValue(float valueA, float valueB, float t, float min, float max);

  // Set by the scene
  Ref<Image> healthbarImage;
  Ref<Image> RedHealthbarImage;
  Ref<SceneObject> faceUi;
  Ref<UI_FlashEffect> UiFlashEffect;
  /// The bar's colour, by how much is left.
  Gradient HealthGradient;
  /// Raised by the first hit of a burst.
  Event<> OnGetDamage;

 private:
  void OnStart() override;
  /// Answers the share that it shows.
  float ShowHealth(float maxHealth, float curHealth);

  /// The red bar has still to catch up.
  bool m_FireIsOn = false;
};

}  // namespace driftshot
