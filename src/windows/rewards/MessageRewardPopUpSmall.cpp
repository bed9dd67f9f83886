/*
 * Fills a window for one gift and, at a press of its button, shrinks, moves and fades the panel
 * onto a target elsewhere on screen. `SetData` keeps the gift's own callback and binds the button
 * to `AnimateFocus`, while `Show` keeps the window's completion. Both callbacks run at the end of
 * the flight, so both must have been handed over by then.
 */
#include "windows/rewards/MessageRewardPopUpSmall.hpp"

#include <fmt/format.h>

#include <utility>

#include "core/ActionQueue.hpp"
#include "core/locale/LocaleManager.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

void MessageRewardPopUpSmall::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  // The group is the window's own, which the manager is about to fade in.
  MainInfoGroup->SetAlpha(0.f);
}

void MessageRewardPopUpSmall::SetData(IconType iconType, int amount, Ref<RectTransform> targetRect, Vec2 targetScale,
                                      Action onCloseAction, std::string_view Message) {
  const bool isBooster = iconType == IconType::Booster;
  IconContainer->SetSprite(isBooster ? Booster : RaftPiece);
  LocaleManager::SetLocaGlobal(Description, isBooster ? "ROCKET" : "RAFT_PIECE_PLASTIC_BOX_1x1",
                               isBooster ? "Rocket" : "Plastic1x1");
  Amount->SetText(fmt::format("x{}", amount));
  MessageTextUI->SetText(Message);
  OnCloseAction = std::move(onCloseAction);
  OnPress(PositiveButton, [this, targetRect, targetScale] { AnimateFocus(targetRect, Vec3(targetScale, 0.f)); });
}

void MessageRewardPopUpSmall::AnimateFocus(Ref<RectTransform> targetRect, Vec3 scale) {
  constexpr float kPunchSeconds = 0.2f;
  constexpr float kFlightSeconds = 0.25f;
  // `std::exchange` gives back the old flag as it sets it: the first call sees false and goes on,
  // a second press sees true and stops here. Nothing resets the flag, so a window flies once.
  if (std::exchange(m_Flying, true)) return;

  SceneObject& panel = MainInfoUI->Object();
  SceneObject& target = targetRect->Object();
  // The button's punch comes first, the joined shrink, move and fade run together, and the
  // target's punch ends it: 0.2 + 0.25 + 0.2 = 0.65 seconds before the callbacks.
  Sequence(this)
      .Append(PunchScale(PositiveButton->Object(), 0.1f, kPunchSeconds))
      .Append(TweenScale(panel, scale, kFlightSeconds))
      .Join(TweenPosition(panel, target.Position2D(), kFlightSeconds))
      .Join(TweenAlpha(MainInfoGroup, 0.f, kFlightSeconds))
      .Append(PunchScale(target, 0.2f, kPunchSeconds))
      .OnComplete([this] {
        // The gift's action runs ahead of the window's completion, and either may be empty.
        RunIfSet(OnCloseAction);
        RunIfSet(OnComplete);
      });
}

}  // namespace driftshot
