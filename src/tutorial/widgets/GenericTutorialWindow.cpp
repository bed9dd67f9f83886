/*
 * Shows a plain hint, made of an optional message bubble and an optional dark mask whose hole
 * grows over a target and takes the tap. TutorialManager opens the window through PopUpManager and
 * fills it with SetData at once, handing it back to the caller.
 */
#include "tutorial/widgets/GenericTutorialWindow.hpp"

#include "core/menus/PopUpManager.hpp"
#include "core/tools/GameExtensions.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kHoleMargin = 50.f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void GenericTutorialWindow::SetData(GenericTutorialData data) {
  Data = std::move(data);
  BubbleMessageParent->SetActive(!Data.PopupMessage.empty());
  if (!Data.PopupMessage.empty()) {
    IconImage->SetSprite(Icons.at(Data.IconIndex));
    PopupMessage->SetText(Data.PopupMessage);
  }

  DarkMaskParent->SetActive(static_cast<bool>(Data.rectTarget));
  if (!Data.rectTarget) return;
  RectTargetButton->onClick.Clear();
  OnPress(RectTargetButton, Data.OnComplete);

  // The window is still sliding in, and would carry the hole off its target.
  const Action place = [this] {
    // Tested again on each update, since the target may go away while the hole is still growing.
    if (!Data.rectTarget) return;
    SceneObject& hole = RectTargetButton->Object();
    hole.SetPosition(Data.rectTarget->WorldBounds().Centre());
    // The position has just been reset to the target's centre, so the offset doesn't add up over
    // repeated updates.
    hole.SetLocalPosition(hole.LocalPosition() + Data.Offset);
  };
  place();
  // A target of 200 by 100 ends with a hole of 250 by 150.
  TweenSizeDelta(RectTargetButton->Rectangle(), Data.rectTarget->Size() + kHoleMargin, kGrowSeconds)
      .From(Vec2(0.f))
      .OnUpdate(place);
}

void GenericTutorialWindow::FitTo(const RectTransform& target) {
  GameExtensions::CopyPivot(RectTargetButton->Rectangle(), target);
  GameExtensions::CopyPosition(RectTargetButton->Rectangle(), target);
}

void TutorialManager::OnCreate() {
  // A later manager destroys itself and leaves the stored instance alone.
  if (Instance()) return Object().Destroy();
  StoredInstance<TutorialManager>() = this;
  Object().MakePersistent();
}

Ref<GenericTutorialWindow> TutorialManager::ShowTextTutorial(GenericTutorialData data) const {
  const auto window = PopUpManager::Instance().Show<GenericTutorialWindow>(GenericTutorialTemplate, {}, false);
  window->SetData(std::move(data));
  return window;
}

}  // namespace driftshot
