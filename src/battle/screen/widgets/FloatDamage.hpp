#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class WorldText;

/// "-24" for a hit, "+10" for a heal, "-0.50" for a scratch.
std::string FormatDamage(float damage, bool isHeal);

/// The number that rises from a hit or a heal, fades, and destroys itself.
class FloatDamage : public Component {
 public:
  void SetupText(float damage, bool isHeal);

  // Set by the template
  Ref<WorldText> floatText;
  /// The share of what is left of its alpha that it loses in a second.
  float alphaSpeed = 5.f;
  /// The number's colour for a heal.
  Color healColor = Color::Hex(0x7be04a);

 protected:
  virtual void Tint(const Color& tint);

 private:
  void Update() override;

  Color color;
  float alpha = 1.f;
  bool startFade = false;
};

/// The same, under the name of whoever dealt it.
class FloatDamageClanMember : public FloatDamage {
 public:
  void SetupText(std::string_view name, float damage, bool isHeal);

  Ref<WorldText> floatNameText;

 private:
  void Tint(const Color& tint) override;
};

}  // namespace driftshot
