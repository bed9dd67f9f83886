/*
 * Shows screens by number, treating the first six as pages that replace each other and the rest as
 * overlays.
 */
#include "effects/widgets/MenuManager.hpp"

#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

constexpr int kPageCount = 6;
constexpr float kCloseDelay = 0.15f;

}  // namespace

void MenuManager::ShowScreen(int screenNo) {
  const auto screens = Screens();
  if (screenNo < 1 || screenNo > std::ssize(screens)) return;
  // Opening an overlay, such as number 7, leaves the page beneath it showing.
  if (screenNo <= kPageCount) DisableAll();
  screens[screenNo - 1]->SetActive(true);
}

void MenuManager::Back() {
  for (const Ref<SceneObject>& overlay : {screen7, screen8, screen9}) {
    // An overlay that is not set is passed over, and the lowest-numbered open one is closed.
    if (!overlay || !overlay->ActiveSelf()) continue;
    StartRoutine(Close(overlay));
    return;
  }
  ShowScreen(1);
}

void MenuManager::DisableAll() {
  const auto screens = Screens();
  for (int i = 0; i < kPageCount; ++i) {
    if (screens[i]) screens[i]->SetActive(false);
  }
}

std::array<Ref<SceneObject>, 9> MenuManager::Screens() const {
  return {screen1, screen2, screen3, screen4, screen5, screen6, screen7, screen8, screen9};
}

Routine MenuManager::Close(Ref<SceneObject> overlay) {
  Log::Info("runned");
  // The overlay stays active through this wait, so it still counts as open.
  co_await Seconds(kCloseDelay);
  overlay->SetActive(false);
}

}  // namespace driftshot
