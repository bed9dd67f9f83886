/*
 * Shows a captain's profile and opens two further windows from it. `Show` connects the buttons,
 * and `SetData` fills the `PlayerInfoWindow` and plays the opening animation. The editor is given
 * that same `PlayerInfoWindow`, so a saved name or flag appears here without this class doing
 * anything.
 */
#include "home/profile/MessagePlayerProfile.hpp"

#include <utility>

#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/menus/WidgetTools.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "home/profile/MessagePlayerInfoEdit.hpp"
#include "home/profile/MessagePlayerLevelStep.hpp"
#include "home/profile/PlayerInfoWindow.hpp"

namespace driftshot {

void MessagePlayerProfile::OnCreate() {
  GameManager::Instance().Eventmanager->StartListening(Notices::OnPlayerAvatarChange,
                                                       {this, &MessagePlayerProfile::UpdateUserIcon});
}

void MessagePlayerProfile::Show(Action onComplete) {
  ProfileWindow::Show(std::move(onComplete));
  OnPress(EditButton, [this] { OpenProfileEditPanel(); });
  OnPress(LevelStepButton, [this] { OpenLevelStepPanel(); });
}

void MessagePlayerProfile::SetData(std::shared_ptr<PlayerProfileData> data) {
  playerInfoWindow->InitializeWindow(data ? *data : PlayerProfileData());
  // Grows from 0.7 to a final scale of 0.9, not 1; `OutBack` goes slightly beyond that before it
  // settles.
  TweenScale(Container, 0.9f, 0.2f).From(0.7f).Eased(Ease::OutBack);
}

void MessagePlayerProfile::UpdateUserIcon() {
  // The notice can arrive while the window has no card, and there is then no icon to redraw.
  if (const auto card = playerInfoWindow->m_PlayerPersonalInfo)
    ShowSprite(*card->UserIcon, Locate::Player().PLAYERAVATAR());
}

void MessagePlayerProfile::OpenProfileEditPanel() {
  OpenInside<MessagePlayerInfoEdit>(GameManager::Instance().Templates->MessagePlayerInfoEdit)
      ->SetData(playerInfoWindow);
}

void MessagePlayerProfile::OpenLevelStepPanel() {
  OpenInside<MessagePlayerLevelStep>(GameManager::Instance().Templates->MessagePlayerLevelStep)->SetData();
}

}  // namespace driftshot
