#pragma once

#include <string_view>
#include <vector>
#include "core/menus/PopUp.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

class Label;
class Toggle;
class ToggleGroup;

/// The window in which the player picks the language. A choice takes effect, and is stored, at once.
class MessageLanguageSelect : public PopUp {
 public:
  void Show(Action onComplete) override;
  /// `settingsButton` is kept showing the language's name. `OnComplete` runs before a button closes the window.
  void SetData(Ref<Label> settingsButton, Action OnComplete = {});

  Ref<ToggleGroup> group;
  /// Holds nothing but the toggles, so that a toggle's place in it is its language's index.
  Ref<SceneObject> Container;
  /// A toggle with a label among its children, and perhaps an image named "Flag".
  Template LanguageButton;
  Ref<Button> ExitButton;
  Ref<Button> OverlayButton;

 private:
  void OnStart() override;
  void CreateButton(std::string_view name, int index);
  void LocaleSelected(const Toggle& toggle) const;

  std::vector<Ref<Toggle>> AllToggles;
  Ref<Label> mainButton;
  Action OnCompleteAction;
  Action OnCompleteDefault;
};

}  // namespace driftshot
