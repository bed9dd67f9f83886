/*
 * Builds one toggle per entry of `kLanguages` and applies a language as soon as its toggle goes
 * on. Position ties everything together: the list index, the place in `AllToggles` and the sibling
 * index under `Container` must agree. Closing is separate and runs the actions given to `Show` and
 * `SetData`.
 */
#include "core/locale/MessageLanguageSelect.hpp"

#include "core/ActionQueue.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/locale/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"

namespace driftshot {

void MessageLanguageSelect::Show(Action onComplete) {
  OnCompleteAction = OnCompleteDefault = std::move(onComplete);
  CloseOnBackKey();
}

void MessageLanguageSelect::SetData(Ref<Label> settingsButton, Action OnComplete) {
  mainButton = settingsButton;
  OnCompleteAction = [this, OnComplete = std::move(OnComplete)] {
    RunIfSet(OnComplete);
    // Looked up when a button is clicked, so it is whatever `Show` has stored by then.
    RunIfSet(OnCompleteDefault);
  };
  for (const Ref<Button>& button : {OverlayButton, ExitButton}) {
    if (button) button->onClick.Add(this, OnCompleteAction);
  }
}

void MessageLanguageSelect::OnStart() {
  for (int i = 0; i < std::ssize(kLanguages); ++i) CreateButton(kLanguages[i].name, i);
  AllToggles[Service<Localization>().CurrentLanguage()]->SetOn(true);
}

void MessageLanguageSelect::CreateButton(std::string_view name, int index) {
  const Ref<SceneObject> button = LanguageButton.Instantiate({.parent = Container});
  button->SetName(std::string(name));
  // The English name serves as key and as default text, so a button is never blank.
  LocaleManager::SetLocaText(button->GetInChildren<Label>(), name, name);
  if (const auto flag = button->FindDescendant("Flag")) {
    flag->Get<Image>()->SetSprite(fmt::format("SpriteBase/Countries/{}", kLanguages[index].flag));
  }

  const Ref<Toggle> toggle = AllToggles.emplace_back(button->Get<Toggle>());
  toggle->SetGroup(group);
  toggle->onValueChanged.Add(this, [this, toggle](bool) { LocaleSelected(*toggle); });
}

void MessageLanguageSelect::LocaleSelected(const Toggle& toggle) const {
  // Being turned off is reported here as well, and must not select anything.
  if (!toggle.IsOn()) return;
  // The fifth child has index 4, which is Turkish.
  const int language = toggle.Object().SiblingIndex();
  if (language != Service<Localization>().CurrentLanguage()) RaiseCue(&toggle, Cues::OnButtonPressed);

  // Picking the current language again makes no sound, but is still stored and announced.
  const std::string name = LocaleManager::SetLocaleLanguage(language);
  LocaleManager::SetLocaText(mainButton, name, name);
}

}  // namespace driftshot
