#include "battle/WindowWatch.hpp"

#include "battle/BattleManager.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/PopUpManager.hpp"
#include "tutorial/overlay/MessageTeachingFocus.hpp"

namespace driftshot {

void WindowWatch::OnCreate() {
  Event = GameEvent::Named(Cues::OnWIndwonOpenUI);
  Response.Add([] { BattleManager::Instance().SetAimingOnWindowsUIEnable(true); });
}

void WindowWatch::Update() {
  // The closing cue will not do: panels raise the opening one too, and not every window closes with a sound.
  // A lesson's overlay does not count, since the player aims through it.
  const auto isLesson = [](Ref<PopUp> window) { return static_cast<bool>(window.As<MessageTeachingFocus>()); };
  if (std::ranges::all_of(PopUpManager::Instance().poolList, isLesson))
    BattleManager::Instance().SetAimingOnWindowsUIEnable(false);
}

}  // namespace driftshot
