/*
 * Places objects by the camera's view, the screen's safe area, a chosen lifecycle moment or
 * keyboard focus. Each component works alone and acts on an event, not every frame.
 */
#include "effects/placement/ScreenPlacement.hpp"

#include <array>

#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

Vec3 CameraEdge::GetCameraEdgePosition(CameraEdgePosition edge) const {
  // In the order of CameraEdgePosition, with (0, 0) as the bottom left.
  static constexpr std::array<Vec2, 8> kShareOfView{
      {{0, 0.5f}, {0, 0}, {0, 1}, {1, 0.5f}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 0}}};
  const auto index = static_cast<std::size_t>(edge);
  if (index >= kShareOfView.size()) return Vec3(0.f);
  const float cameraZ = m_Camera->Object().Position().z;
  // A camera at z -10 gives -10 + 10 = 0.
  return {m_Camera->ScreenToWorld(kShareOfView[index] * Vec2(m_Camera->PixelSize())), cameraZ + std::abs(cameraZ)};
}

void CameraEdge::OnCreate() {
  m_Camera = Camera::Main();
  if (UpdateCameraPosition) Object().SetPosition(GetEdgePosition());
}

void SafeArea::OnCreate() {
  const Rect safe = Screen::SafeArea();
  const Vec2 screen = Screen::Size();
  const glm::bvec2 applies{ApplyOnWidth, ApplyOnHeight};
  // An axis that is switched off spans the full 0 to 1. On a screen 1000 wide, a safe span of 50
  // to 950 gives 0.05 to 0.95.
  Object().Get<RectTransform>()->SetAnchors(glm::mix(Vec2(0.f), safe.min / screen, applies),
                                            glm::mix(Vec2(1.f), safe.max / screen, applies));
}

void RectTransformReset::ResetOn(WhenType moment) {
  if (moment == InitOn) Object().Get<RectTransform>()->SetAnchoredPosition(Vec2(InitPosition));
}

void KeyboardInputFocus::OnInputFocus(bool focus) {
  constexpr float kLift = 0.5f;
  constexpr float kSeconds = 0.5f;
  const float lift = focus ? kLift : 0.f;
  // Running tweens are finished first, so that two do not pull at the same anchors.
  KillTweens(RectToMove, Finish::Yes);
  TweenAnchorMax(RectToMove, {1.f, 1.f + lift}, kSeconds).Eased(Ease::OutExpo);
  TweenAnchorMin(RectToMove, {0.f, lift}, kSeconds).Eased(Ease::OutExpo);
}

}  // namespace driftshot
