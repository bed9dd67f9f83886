#include "core/loading/FadeUiManager.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

void FadeUiManager::OnCreate() {
  m_Group = Object().Get<CanvasGroup>();
  m_Group->SetAlpha(1.f);
}

// Unscaled, or a scene that opens with its clock stopped would stay covered.
void FadeUiManager::OnStart() { TweenAlpha(m_Group, 0.f, duration).Eased(Ease::Linear).Unscaled().OwnedBy(this); }

void FadeUiManager::OnDisable() { KillTweens(this); }

}  // namespace driftshot
