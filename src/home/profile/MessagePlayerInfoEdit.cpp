/*
 * Edits the player's name, avatar and flag on copies of the stored values. `SetData` loads the
 * copies, and each handler updates one of them, notes whether it now differs from the stored value
 * and relabels the button. `SaveInfo` is the step that writes the copies to the player, refills
 * the profile window behind and closes this one.
 */
#include "home/profile/MessagePlayerInfoEdit.hpp"

#include <any>
#include <utility>

#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/WidgetTools.hpp"
#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/TextField.hpp"
#include "home/profile/FlagScroller.hpp"
#include "home/profile/MessagePlayerProfileCharacter.hpp"
#include "home/profile/PlayerInfoWindow.hpp"

namespace driftshot {
namespace {

struct Refusal {
  std::string_view key;
  std::string_view text;
};

// Each key is both the reason that `UpdateResultText` looks up and the key for the translation.
constexpr Refusal kRefusals[] = {
    {"Prof_Message1", "You already changed your name. You can only change it once!"},
    {"Prof_Message2", "Entered name is too short! It should be at least 3 characters."},
    {"Prof_Message3", "Entered name is too long!"},
    {"Prof_Message4", "Entered name should not be empty or whitespace."},
    {"Prof_Message5", "Invalid character names!"},
    {"Prof_Message6", "Entered name may contain profanity words! Please try another one."},
};

// An empty name is blank too, since the search finds nothing. For "  a" it finds index 2, so that
// name is not.
bool IsBlank(std::string_view name) { return name.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void MessagePlayerInfoEdit::OnCreate() {
  GameManager::Instance().Eventmanager->StartListening(Notices::OnPlayerAvatarChange,
                                                       {this, &MessagePlayerInfoEdit::UpdateUserIcon});
}

void MessagePlayerInfoEdit::Show(Action onComplete) {
  ProfileWindow::Show(std::move(onComplete));
  // The button runs `SaveInfo` whether it reads Save or Close; with no changes that just closes
  // the panel.
  OnPress(OK_Button, [this] { SaveInfo(); });
  OnPress(AvatarButton, [this] { OpenPlayerProfileCharacter(); });
  // The key that ends the typing must not throw away what was typed.
  OnBackKey([this] { UserNameInputField->IsEditing() ? UserNameInputField->EndEditing() : CloseProfileEditPanel(); });
}

void MessagePlayerInfoEdit::SetData(Ref<PlayerInfoWindow> profile) {
  playerInfoWindow = profile;
  InitialiseProfileEdit();
}

void MessagePlayerInfoEdit::InitialiseProfileEdit() {
  const PlayerDataSO& player = Locate::Player();
  SelectedName = player.DISPLAYNAME();
  SelectedAvatarID = player.UserVars.PlayerUserAvatar;
  SelectedFlag = player.PLAYERCOUNTRYCODE;

  // Set without notifying, so that loading the stored name does not count as typing.
  UserNameInputField->SetTextWithoutNotify(SelectedName);
  UserNameInputField->onValueChanged.Add(this, &MessagePlayerInfoEdit::OnUpdateUserName);
  ResultText->SetText("");
  UpdateUserIcon();
  // Needs `SelectedFlag`, which decides the flag that starts out chosen and that the list jumps
  // to.
  PopulateCountryFlags();
  UpdateSaveButton();
}

void MessagePlayerInfoEdit::UpdateUserIcon() { ShowSprite(*AvatarImage, Locate::Player().PLAYERAVATAR()); }

void MessagePlayerInfoEdit::PopulateCountryFlags() {
  std::vector<FlagData> flags;
  for (const Sprite& flag : Sprite::AllIn(kFlagFolder)) {
    // The size before the push is the index that this flag will get: 0 for the first, 1 for the
    // second.
    const int index = static_cast<int>(flags.size());
    const auto choose = [this, index](const std::string& countryID) {
      // Kept up to date so that the list still marks the chosen flag when it fills that cell again
      // after scrolling.
      flagScroller->MyIndex = index;
      SetCountryCode(countryID);
    };
    if (flag.Name() == SelectedFlag) flagScroller->MyIndex = index;
    flags.push_back({std::string(flag.Name()), flag, CountryFlagToggleGroup, choose});
  }
  flagScroller->Init(std::move(flags));
  flagScroller->JumpButton_OnClick(flagScroller->MyIndex);
}

void MessagePlayerInfoEdit::OnUpdateUserName(const std::string& name) {
  SelectedName = name;
  // Compared with the stored name rather than the last text, so typing the old name again takes
  // the change back: from "Ann" to "Anna" sets the flag, and back to "Ann" clears it.
  SelectedName_Changed = name != Locate::Player().DISPLAYNAME();
  ResultText->SetText("");
  UpdateSaveButton();
}

void MessagePlayerInfoEdit::OnUpdateFlag(const std::string& countryID) {
  SelectedFlag = countryID;
  SelectedFlag_Changed = countryID != Locate::Player().PLAYERCOUNTRYCODE;
  UpdateSaveButton();
}

void MessagePlayerInfoEdit::OnSelectCharacter(const std::string& skinID) {
  SelectedAvatarID = skinID;
  SelectedAvatarID_Changed = skinID != Locate::Player().UserVars.PlayerUserAvatar;
  // Just a preview: the player's own avatar stays as it was until `SaveInfo`.
  ShowSprite(*AvatarImage, GameTools::GetCharSkinSpriteFromID(skinID));
  UpdateSaveButton();
}

void MessagePlayerInfoEdit::UpdateSaveButton() {
  if (HasChanges()) return LocaleManager::SetLocaText(OK_Button_Text, "GENERAL_Save", "Save");
  LocaleManager::SetLocaText(OK_Button_Text, "GENERAL_Close", "Close");
}

void MessagePlayerInfoEdit::OpenPlayerProfileCharacter() {
  const Template& picker = GameManager::Instance().Templates->MessagePlayerProfileCharacter;
  OpenInside<MessagePlayerProfileCharacter>(picker)->SetData([this](const std::string& id) { OnSelectCharacter(id); });
}

void MessagePlayerInfoEdit::SaveInfo() {
  ResultText->SetText("");
  if (!HasChanges()) return CloseProfileEditPanel();
  // Checked before the first setter, so a refused name leaves the avatar and the flag unsaved as
  // well. An unchanged name is not checked.
  if (SelectedName_Changed && IsBlank(SelectedName)) return UpdateResultText({.ErrorMessage = "Prof_Message4"});

  PlayerDataSO& player = Locate::Player();
  // Needs no check for a change, because `SelectedAvatarID` holds the stored avatar until another
  // is picked.
  player.SetPlayerAvatar(SelectedAvatarID);
  if (SelectedName_Changed) player.SetDisplayName(SelectedName);
  if (SelectedFlag_Changed) player.SetPlayerCountry(CountryCodeOf(SelectedFlag));
  // This also saves the user's record, which is where the avatar is kept.
  Locate::Services().UpdateUserProfile();
  // Comes after the setters, so that the window is filled from the new values. A new avatar alone
  // does not refill it; `MessagePlayerProfile` redraws the icon on `OnPlayerAvatarChange`.
  if (SelectedName_Changed || SelectedFlag_Changed) playerInfoWindow->SetuPlayerParameters(PlayerProfileData());
  CloseProfileEditPanel();
  Locate::Data().SaveBasicUserInfoData();
}

void MessagePlayerInfoEdit::UpdateResultText(const GameServiceError& error) {
  // The pointer form of `any_cast` gives null instead of throwing when the error carries no `int`,
  // and `kNameLimit` then takes its place.
  const int* limit = std::any_cast<int>(&error.CustomData);
  for (const auto& [key, text] : kRefusals) {
    // A key that is not in the table leaves the label as it was.
    if (key == error.ErrorMessage)
      LocaleManager::SetLocaText(ResultText, key, text, {std::to_string(limit ? *limit : kNameLimit)});
  }
}

}  // namespace driftshot
