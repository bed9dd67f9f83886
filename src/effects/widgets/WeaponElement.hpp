#pragma once

#include <string_view>

#include "data/catalog/ItemKinds.hpp"
#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Graphic;
class Label;

/// The card of a family of weapons, whose three rows say what it is good and bad against. Any widget may be left out.
class WeaponElement : public Component {
 public:
  enum class EffectImpact { Effective, Uneffective, Neutral };

  void OnFocused();
  void OnUnFocused();
  /// Does nothing while the focus stays as it is, so it may be called in every frame.
  void IsFocused(bool focused);
  static std::string_view GetLocaFromType(EffectImpact impact);

  WeaponType type = WeaponType::None;
  /// The three rows, each named after what it says unless its slot is changed.
  Ref<Graphic> EffectiveImage, UnEffectiveImage, NeutralImage;
  Ref<Label> EffectiveText, UneffectiveText, NeutralText;
  Color EffectiveColor, UnEffectiveColor, NeutralColor;
  EffectImpact SlotOne = EffectImpact::Effective;
  EffectImpact SlotTwo = EffectImpact::Uneffective;
  EffectImpact SlotThree = EffectImpact::Neutral;
  Ref<SceneObject> Shine;
  Ref<Graphic> outline;
  Color OulineColor, UnfocusedColor;

 private:
  void OnCreate() override { OnUnFocused(); }
  void ShowFocus(bool focused);

  bool m_Focused = false;
};

ENUM_NAMES(WeaponElement::EffectImpact, Effective, Uneffective, Neutral)

}  // namespace driftshot
