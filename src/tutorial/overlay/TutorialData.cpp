/*
 * Small builders for tutorial steps: they look up translated text by key at the moment of the
 * call, and wrap a plain action as a finish handler that ignores its CompleteState.
 */
#include "tutorial/overlay/TutorialData.hpp"

#include "core/ActionQueue.hpp"
#include "core/locale/LocaleManager.hpp"

namespace driftshot {

TutorialSpeechData GuideLine(std::string_view key, int guide, SpeechAnchor anchor, int width) {
  return {guide, LocaleManager::GetLocaString(key), anchor, width};
}

std::string TapHereText() { return LocaleManager::GetLocaString("GENERAL_TAP_HERE"); }

std::function<void(CompleteState)> Then(Action action) {
  return [action = std::move(action)](CompleteState) { RunIfSet(action); };
}

}  // namespace driftshot
