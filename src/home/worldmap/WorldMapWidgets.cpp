/*
 * Glides world pictures across a map and fills in the reward slots beside them. An icon moves
 * through its parent's rect, which `SetupIcon` has to find first: until then a new position is
 * only remembered, and the per-frame glide does nothing.
 */
#include "home/worldmap/WorldMapWidgets.hpp"

#include "engine/scene/Behaviour.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void WorldMapIcon::SetupIcon(const Sprite& sprite) {
  m_ParentRect = Object().Parent()->Get<RectTransform>();
  Object().ForEachInChildren<Image>([&](Image& image) { image.SetSprite(sprite); });
}

void WorldMapIcon::SetNewPosition(Vec2 newPosition, bool applyDirectly) {
  m_LocalPosition = newPosition;
  if (applyDirectly && m_ParentRect) m_ParentRect->SetAnchoredPosition(newPosition);
}

void WorldMapIcon::GrayscaleMaterialStatus(bool status) {
  Object().ForEachInChildren<Image>([&](Image& image) { image.SetGreyscale(!status); });
}

void WorldMapIcon::Update() {
  constexpr float kGlideRate = 3.f;
  if (!m_ParentRect) return;
  // Covers a share of the remaining distance, so the icon slows as it nears: a frame of 0.02
  // seconds closes 6% of the gap.
  m_ParentRect->SetAnchoredPosition(
      Lerp(m_ParentRect->AnchoredPosition(), m_LocalPosition, Time::Delta() * kGlideRate));
}

void WorldMapRewardUI::OnCreate() {
  CanvasGroup->SetAlpha(0.f);
  RectT = Object().Get<RectTransform>();
}

void WorldMapRewardUI::SetupSlot(Sprite icon, bool isTaken, int amount) {
  ImageUI->SetSprite(std::move(icon));
  if (OkImage) OkImage->Object().SetActive(isTaken);
  // A taken reward shows no amount.
  AmountText->SetText(isTaken ? "" : std::to_string(amount));
}

}  // namespace driftshot
