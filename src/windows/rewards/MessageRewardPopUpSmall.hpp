#pragma once

#include <string_view>

#include "core/menus/PopUp.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;
class RectTransform;

/// One gift, which flies to where it is used.
class MessageRewardPopUpSmall : public PopUp {
 public:
  enum class IconType { RaftPiece, Booster };

  void Show(Action onComplete) override;
  /// `onCloseAction` runs once the gift has arrived.
  void SetData(IconType iconType, int amount, Ref<RectTransform> targetRect, Vec2 targetScale, Action onCloseAction,
               std::string_view Message);
  /// Flies there, and closes. Only the first call counts.
  void AnimateFocus(Ref<RectTransform> targetRect, Vec3 scale);

  Ref<RectTransform> MainInfoUI;
  Ref<CanvasGroup> MainInfoGroup;
  Ref<Label> MessageTextUI;
  Ref<Label> Amount;
  Ref<Label> Description;
  Ref<Image> IconContainer;
  Ref<Button> PositiveButton;
  Sprite RaftPiece;
  Sprite Booster;

 private:
  Action OnComplete;
  Action OnCloseAction;
  bool m_Flying = false;
};

}  // namespace driftshot
