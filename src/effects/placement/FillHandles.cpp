/*
 * Each frame, one component shifts a rectangle and the other resizes one to match an image's fill.
 */
#include "effects/placement/FillHandles.hpp"

#include "engine/ui/Image.hpp"

namespace driftshot {

void HandleUI::OnCreate() {
  if (!objectToMove) objectToMove = Object().Get<RectTransform>();
}

void HandleUI::Update() {
  // A bar 200 wide and 0.75 full gives -50.
  objectToMove->SetAnchoredPosition({-(1.f - fillingImage->FillAmount()) * fillingImage->Rectangle().Size().x, 0.f});
}

void UIHandleRect::OnCreate() {
  if (!objectToMove) objectToMove = Object().Get<RectTransform>();
  startSize = objectToMove->SizeDelta();
}

void UIHandleRect::Update() { objectToMove->SetSizeDelta({startSize.x * fillingImage->FillAmount(), startSize.y}); }

}  // namespace driftshot
