#pragma once

#include "engine/base/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;
class RectTransform;

/// A world's picture on a map, which glides to wherever it is sent by moving its parent.
class WorldMapIcon : public Component {
 public:
  void SetupIcon(const Sprite& sprite);
  void SetNewPosition(Vec2 newPosition, bool applyDirectly);
  /// True is in colour, and false is grey.
  void GrayscaleMaterialStatus(bool status);

 private:
  void Update() override;

  Vec2 m_LocalPosition{0.f};
  Ref<RectTransform> m_ParentRect;
};

/// A world's reward on a map, which starts out transparent.
class WorldMapRewardUI : public Component {
 public:
  void SetupSlot(Sprite icon, bool isTaken, int amount);

  Ref<Image> ImageUI;
  /// The tick on a reward that is taken. May be left out.
  Ref<Image> OkImage;
  Ref<Label> AmountText;
  Ref<driftshot::CanvasGroup> CanvasGroup;
  Ref<RectTransform> RectT;

 private:
  void OnCreate() override;
};

}  // namespace driftshot
