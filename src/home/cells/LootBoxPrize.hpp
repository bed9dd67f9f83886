#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"

namespace driftshot {

class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
struct LootBoxResult;
struct Reward;

/// A panel that reveals one prize. It is transparent until it is given one.
class LootBoxPrize : public Component {
 public:
  /// The exit button runs the exit action and, a moment later, `OnHideComplete`; without an exit action, that at once.
  /// The button that doubles the prize is only there if it has an action.
  void InitLootBoxPrize(const LootBoxResult& prize, Action OnHideComplete, Action exitRewardAction,
                        Action claimX2Action);
  /// The same, but `OnHideComplete` does not follow an exit action.
  void InitLootBoxPrize(const Reward& prize, Action OnHideComplete, Action exitRewardAction, Action claimX2Action);
  void Show();
  void Hide(Action onComplete);
  static void SetNotification(std::string_view id, std::string_view type);

  // Set by the template
  Ref<RectTransform> MainInfoUI;
  Ref<CanvasGroup> MainInfoGroup;
  Ref<Image> CenterImageUI;
  Ref<Label> PrizeAmount;
  Ref<Button> ExitButton;
  Ref<Button> ClaimX2Button;

 private:
  void OnCreate() override;
  void OnPress(Button& button, Action action);
};

}  // namespace driftshot
