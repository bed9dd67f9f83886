#include "core/loading/FadeUiManager.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

void FadeUiManager::OnCreate() {
  m_Group = Object().Get<CanvasGroup>();
  m_Group->SetAlpha(1.f);
}

void FadeUiManager::OnStart() { StartRoutine(FadeAfterFirstFrame()); }

// The scene's first frame is all cover, so that nothing behind it is drawn, or even loaded, before the window shows.
// Unscaled, or a scene that opens with its clock stopped would stay covered.
Routine FadeUiManager::FadeAfterFirstFrame() {
  co_await EndOfFrame();
  TweenAlpha(m_Group, 0.f, duration).Eased(Ease::Linear).Unscaled().OwnedBy(this);
}

void FadeUiManager::OnDisable() { KillTweens(this); }

}  // namespace driftshot
