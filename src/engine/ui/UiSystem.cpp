/*
 * Settles the interface twice a frame: in the layout phase, and in the input phase just before the
 * router runs, so that the pointer meets rectangles that are up to date.
 */
#include "engine/ui/UiSystem.hpp"

#include "engine/base/Services.hpp"
#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/ui/Canvas.hpp"

namespace driftshot {

UiSystem::UiSystem() {
  Service<FrameLoop>().On(Phase::Input).Add(this, &UiSystem::AnswerPointer);
  Service<FrameLoop>().On(Phase::Layout).Add(this, &UiSystem::Settle);
}

void UiSystem::Settle() {
  for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
  layouts.Flush();
}

void UiSystem::AnswerPointer() {
  Settle();
  m_Router.Update();
}

Affine PixelsToWorld() {
  const Vec2 screen = Screen::Size();
  const Ref<Camera> camera = Camera::Main();
  // Until there is a camera, canvases stand where a new one would look.
  const Rect view =
      camera ? camera->DrawnView() : Rect::Around(Vec2(0.f), screen * (2.f * Camera::Settings().size / screen.y));
  // World units per pixel: a view 10 high on a screen of 1000 pixels gives 0.01, and pixel (0, 0)
  // lands on `view.min`.
  const float scale = view.Height() / screen.y;
  return {{scale, 0.f}, {0.f, scale}, view.min};
}

}  // namespace driftshot
