#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/timing/Curve.hpp"

namespace driftshot {

class Label;

/// A word of praise for a hit. It swells, drifts upwards, fades, and destroys itself. It sits beside its `Label`.
class RewardingText : public Component {
 public:
  void SetText(bool highDamage);

  // Set by the template
  /// The scale over the swelling, and a factor on its speed that must stay above 0.
  Curve AnimCurve;
  Curve AnimSpeedCurve;
  float ScaleSpeed = 1.f;
  /// In its parent's units.
  float MoveSpeed = 0.f;
  // The words are the keys of texts.
  Color LowDamageHitColor;
  Color LowDamageHitShadow;
  std::vector<std::string> LowDamageWords;
  Color HighDamageHitColor;
  Color HighDamageHitShadow;
  std::vector<std::string> HighDamageHit;

 private:
  void Update() override;

  Ref<Label> m_RewardText2;
  /// How far it has swollen, from 0 to 1.
  float m_AnimController = 0.f;
};

/// Words of praise, kept in a scene for a designer to try out.
class RewardingWords : public Component {
 public:
  std::vector<std::string> NormalHitWords;
  bool TestNormalDamageHitWord = false;
  std::vector<std::string> HighDamageWords;
  bool TestHighDamageHitWord = false;
};

}  // namespace driftshot
