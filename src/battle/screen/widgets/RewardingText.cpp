/*
 * Picks a random word and its colours by the strength of the hit, then animates it in `Update`,
 * which idles until `SetText` has found the label. Scale comes first and the fade after it, while
 * the drift runs through both.
 */
#include "battle/screen/widgets/RewardingText.hpp"

#include "core/locale/LocaleManager.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void RewardingText::SetText(bool highDamage) {
  m_RewardText2 = Object().Get<Label>();

  // A volley earns several words at once, and only one can be read.
  if (const Ref<SceneObject> pivot = Object().Parent()) {
    for (const Ref<RewardingText>& word : pivot->GetAllInChildren<RewardingText>()) {
      if (word.Get() != this) word->Object().Destroy();
    }
  }

  TextStyle style = m_RewardText2->Style();
  style.color = highDamage ? HighDamageHitColor : LowDamageHitColor;
  style.shadowColor = highDamage ? HighDamageHitShadow : LowDamageHitShadow;
  m_RewardText2->SetStyle(style);

  const std::vector<std::string>& words = highDamage ? HighDamageHit : LowDamageWords;
  LocaleManager::SetLocaText(words.at(Random::Index(words.size())), m_RewardText2);
}

void RewardingText::Update() {
  if (!m_RewardText2) return;

  if (m_AnimController < 1.f) {
    // The speed curve is read at the progress made so far, so it shapes the pace, while
    // `AnimCurve` shapes the size. The cap at 1 is what ends this phase.
    m_AnimController =
        std::min(m_AnimController + Time::Delta() * ScaleSpeed * AnimSpeedCurve.Evaluate(m_AnimController), 1.f);
    Object().SetLocalScale(AnimCurve.Evaluate(m_AnimController));
  } else {
    // Alpha drops by 1 a second, and the floor at 0 makes the exact comparison below work.
    m_RewardText2->SetAlpha(std::max(m_RewardText2->Alpha() - Time::Delta(), 0.f));
    if (m_RewardText2->Alpha() == 0.f) Object().Destroy();
  }

  // Upwards is the word's own up, so a tilted word drifts along its tilt.
  const Vec2 up = Rotated({0.f, 1.f}, Object().LocalAngle());
  Object().SetLocalPosition(Vec2(Object().LocalPosition()) + up * MoveSpeed * Time::Delta());
}

}  // namespace driftshot
