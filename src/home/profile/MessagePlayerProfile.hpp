/*
 * Declares the profile window, which delegates the card to `PlayerInfoWindow` and keeps for itself
 * the two buttons that lead to the editor and the level ladder.
 */
#pragma once

#include <memory>

#include "home/profile/ProfileWindow.hpp"

namespace driftshot {

class PlayerInfoWindow;
struct PlayerProfileData;

/// A captain's profile.
class MessagePlayerProfile : public ProfileWindow {
 public:
  void Show(Action onComplete) override;
  /// Without a record, the player's own.
  void SetData(std::shared_ptr<PlayerProfileData> data);

  void UpdateUserIcon();
  void OpenProfileEditPanel();
  void OpenLevelStepPanel();

  Ref<PlayerInfoWindow> playerInfoWindow;
  Ref<Button> EditButton;
  Ref<Button> LevelStepButton;

 private:
  void OnCreate() override;
};

}  // namespace driftshot
