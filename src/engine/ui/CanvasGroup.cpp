/*
 * Passes a group's alpha on to the draw list, and works out for controls what all groups from an
 * object up to its root amount to.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

void CanvasGroup::SetAlpha(float alpha) { m_Settings.alpha = Clamp01(alpha); }

void CanvasGroup::Set(float alpha, bool interactable, bool blocksRaycasts) {
  m_Settings = {Clamp01(alpha), interactable, blocksRaycasts};
}

// Alphas multiply, so 0.5 under 0.5 gives 0.25, while one false switch anywhere above decides for
// all below. A disabled group is passed over, and without groups the defaults hold.
CanvasGroup::Settings CanvasGroup::EffectOn(const SceneObject& object) {
  const Settings above = object.Parent() ? EffectOn(*object.Parent()) : Settings{};
  const auto group = object.Get<CanvasGroup>();
  if (!group || !group->Enabled()) return above;
  return {above.alpha * group->Alpha(), above.interactable && group->Interactable(),
          above.blocksRaycasts && group->BlocksRaycasts()};
}

void CanvasGroup::Arrange(DrawList& list) { list.Fade(m_Settings.alpha); }

void CanvasGroup::OnCloned(const Component& original) {
  m_Settings = static_cast<const CanvasGroup&>(original).m_Settings;
}

}  // namespace driftshot
