/*
 * Fits screen canvases to the window and the camera's view, and keeps the list of enabled canvases
 * that the pointer search goes through. The size is set on attaching and checked again by
 * FitToScreen, which also sets scale, angle and position. World canvases keep their own pose.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/base/Services.hpp"
#include "engine/host/Screen.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiSystem.hpp"

namespace driftshot {
namespace {

float PixelsPerUnitFor(Vec2 screenSize) {
  // The smaller ratio keeps the whole reference size visible: 2400 by 1080 pixels give 1.25 and 1,
  // so a unit is 1 pixel and the canvas is 2400 units wide.
  const Vec2 fits = screenSize / kReferenceCanvasSize;
  return std::min(fits.x, fits.y);
}

}  // namespace

Vec2 CanvasSizeFor(Vec2 screenSize) { return screenSize / PixelsPerUnitFor(screenSize); }

float Canvas::PixelsPerUnit() { return PixelsPerUnitFor(Screen::Size()); }

void Canvas::FitToScreen() {
  if (m_Settings.space != Space::Screen) return;
  const Vec2 screen = Screen::Size();
  const Vec2 size = CanvasSizeFor(screen);
  if (Rectangle().Size() != size) Rectangle().SetPlace(Centre().Size(size));

  const Affine view = PixelsToWorld();
  const Vec2 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vec2(1.f);
  // Dividing by the parent's scale cancels it, so the canvas fills the view whatever it hangs
  // under.
  Object().SetLocalScale(view.x.x * PixelsPerUnit() / parentScale);
  Object().SetAngle(0.f);
  Object().SetPosition(view.Point(screen * 0.5f));
}

void Canvas::Arrange(DrawList& list) {
  list.SortAt(m_Settings.layer, m_Settings.order);
  if (m_Settings.sealed) list.BeginGroup();
}

void Canvas::OnAttached() {
  WithRectangle::OnAttached();
  // Sized at once, so that whatever is built under it has its real size from the start.
  if (m_Settings.space == Space::Screen) Rectangle().SetPlace(Centre().Size(CanvasSizeFor(Screen::Size())));
}

void Canvas::OnEnable() {
  Service<UiSystem>().canvases.push_back(this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(Service<UiSystem>().canvases, Ref<Canvas>(this)); }

}  // namespace driftshot
