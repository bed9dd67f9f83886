#pragma once

#include <string>

#include "data/player/PlayerDataSO.hpp"
#include "home/profile/ProfileWindow.hpp"

namespace driftshot {

class FlagScroller;
class Image;
class Label;
class PlayerInfoWindow;
class TextField;
class ToggleGroup;
struct GameServiceError;

/// Where the player chooses a name, an avatar and a flag. Nothing takes effect until it is saved.
class MessagePlayerInfoEdit : public ProfileWindow {
 public:
  static constexpr int kNameLimit = PlayerDataSO::kNameLimit;

  void Show(Action onComplete) override;
  /// `profile` is filled again after a save.
  void SetData(Ref<PlayerInfoWindow> profile);
  void InitialiseProfileEdit();
  void UpdateUserIcon();
  void PopulateCountryFlags();

  void OnUpdateUserName(const std::string& name);
  void OnUpdateFlag(const std::string& countryID);
  void SetCountryCode(const std::string& countryID) { OnUpdateFlag(countryID); }
  void OnSelectCharacter(const std::string& skinID);
  /// The button offers to save if anything has changed, and else to close.
  void UpdateSaveButton();
  void OpenPlayerProfileCharacter();

  /// Refuses a new name that is blank.
  void SaveInfo();
  void CloseProfileEditPanel() { RunIfSet(OnCompleteAction); }
  /// Says why a name was refused. The error's message is the key of the reason.
  void UpdateResultText(const GameServiceError& error);

  Ref<PlayerInfoWindow> playerInfoWindow;

  // Set by the template

  Ref<Button> OK_Button;
  Ref<Label> OK_Button_Text;
  Ref<TextField> UserNameInputField;
  Ref<Label> ResultText;
  Ref<ToggleGroup> CountryFlagToggleGroup;
  Ref<FlagScroller> flagScroller;
  Ref<Button> AvatarButton;
  Ref<Image> AvatarImage;

 private:
  void OnCreate() override;
  bool HasChanges() const { return SelectedName_Changed || SelectedAvatarID_Changed || SelectedFlag_Changed; }

  std::string SelectedName;
  std::string SelectedAvatarID;
  std::string SelectedFlag;
  bool SelectedName_Changed = false;
  bool SelectedAvatarID_Changed = false;
  bool SelectedFlag_Changed = false;
};

}  // namespace driftshot
