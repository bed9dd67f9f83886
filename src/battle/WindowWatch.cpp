#include "battle/WindowWatch.hpp"

#include "battle/BattleManager.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/PopUpManager.hpp"

namespace driftshot {

void WindowWatch::OnCreate() {
  Event = GameEvent::Named(Cues::OnWIndwonOpenUI);
  Response.Add([] { BattleManager::Instance().SetAimingOnWindowsUIEnable(true); });
}

void WindowWatch::Update() {
  // The closing cue will not do: panels raise the opening one too, and not every window closes with a sound.
  // A lesson's overlay does not count, since the player aims through it.
  const auto letsAim = [](Ref<PopUp> window) { return window && window->LetsThePlayerAim(); };
  if (std::ranges::all_of(PopUpManager::Instance().poolList, letsAim))
    BattleManager::Instance().SetAimingOnWindowsUIEnable(false);
}

}  // namespace driftshot
