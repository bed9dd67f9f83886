/*
 * Provides a canvas group on demand, and fills template rows with a sprite, a value or both.
 */
#include "effects/widgets/SmallWidgets.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void UI_CanvasGroupFade::OnEnable() {
  if (!m_CanvasGroup) m_CanvasGroup = Object().Get<CanvasGroup>();
  // Added only when the object has none, so enabling it again keeps the same group.
  if (!m_CanvasGroup) m_CanvasGroup = Object().Add<CanvasGroup>();
}

void UI_SetupTemplate::SetupTemplateUI(std::string_view value) { ValueTextUI->SetText(value); }

void UI_SetupTemplate::SetupTemplateUI(const Sprite& sprite) { ImageIU->SetSprite(sprite); }

void UI_SetupTemplate::SetupTemplateUI(const Sprite& sprite, std::string_view value) {
  SetupTemplateUI(sprite);
  SetupTemplateUI(value);
}

void UI_SetupTemplate::SettleOn(Ref<SceneObject> pivot) {
  Object().SetParent(pivot, Keep::LocalPose);
  // Cleared after the parent is set, so these values are relative to the pivot and the row lands
  // exactly on it.
  Object().SetLocalPosition(Vec3(0.f));
  Object().SetLocalEuler(Vec3(0.f));
  Object().SetLocalScale(1.f);
}

}  // namespace driftshot
