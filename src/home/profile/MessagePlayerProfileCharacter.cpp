/*
 * Lets the player pick an avatar from the owned skins and hands the chosen ID to a callback,
 * without storing it on the player. `SetData` creates a toggle for each skin, and after half a
 * second the picker jumps to the present avatar. From then on `SelectCharacter` follows the
 * toggles, until `SaveInfo` reports `SelectedID` and closes.
 */
#include "home/profile/MessagePlayerProfileCharacter.hpp"

#include <utility>

#include "core/locale/LocaleManager.hpp"
#include "core/menus/WidgetTools.hpp"
#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollSnap.hpp"
#include "engine/ui/Toggle.hpp"

namespace driftshot {

void PlayerProfileCharacterItem::SetData(const ItemDataPack& skin) {
  itemDataPack = skin;
  LocaleManager::SetLocaGlobal(MainText, skin.ID, skin.DisplayName);
  if (Icon) ShowSprite(*Icon, skin.Icon);
}

void MessagePlayerProfileCharacter::Show(Action onComplete) {
  ProfileWindow::Show(std::move(onComplete));
  OnPress(Save_Button, [this] { SaveInfo(); });
}

void MessagePlayerProfileCharacter::SetData(Choice onSelectionSave) {
  OnSelectionSave = std::move(onSelectionSave);
  // Set first because `PopulateCharacters` looks for this ID. It also means that saving without a
  // choice reports the present avatar.
  SelectedID = Locate::Player().UserVars.PlayerUserAvatar;
  PopulateCharacters();
}

void MessagePlayerProfileCharacter::PopulateCharacters() {
  constexpr float kJumpDelay = 0.5f;

  CharacterPackList = GameTools::ConvertCharacterSkinList(GameTools::GetCharacterSkins(GameTools::ReturnType::Owned));
  for (const ItemDataPack& skin : CharacterPackList) {
    const auto cell =
        CharacterElement_Template.Instantiate({.parent = ScrollContaner})->Get<PlayerProfileCharacterItem>();
    cell->SetData(skin);
    cell->Object().SetName(skin.ID);
    cell->toggleButton->SetGroup(group);
    cell->toggleButton->onValueChanged.Add(this, [this, cell](bool) { SelectCharacter(*cell); });
    if (skin.ID == SelectedID) MySelectedCharacter = cell;
    CharacterItemList.push_back(cell);
  }

  DelayedCall(this, kJumpDelay, [this] {
    // Must come before `initFinished` is set: switching the toggle on can call `SelectCharacter`,
    // which should not take that for a choice.
    JumpToCurrentSkin();
    initFinished = true;
  }).Unscaled();
}

void MessagePlayerProfileCharacter::JumpToCurrentSkin() {
  if (!MySelectedCharacter) return;
  MySelectedCharacter->toggleButton->SetOn(true);
  // The page is the cell's place among its siblings, so `ScrollContaner` should hold nothing but
  // these cells.
  m_StepScrollSnap->ChangePage(MySelectedCharacter->Object().SiblingIndex());
}

void MessagePlayerProfileCharacter::SelectCharacter(const PlayerProfileCharacterItem& cell) {
  // The listener also hears toggles going off, and those are not choices.
  if (!cell.toggleButton->IsOn() || !initFinished) return;
  SelectedID = cell.GetItemDataPack().ID;
  m_StepScrollSnap->ChangePage(cell.Object().SiblingIndex());
}

void MessagePlayerProfileCharacter::SaveInfo() {
  OnSelectionSave(SelectedID);
  OnClose();
}

}  // namespace driftshot
