#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/rewards/BaseReward.hpp"
#include "home/profile/ProfileWindow.hpp"

namespace driftshot {

class Image;
class Label;
class ScrollSnap;
class Toggle;
class ToggleGroup;

/// One skin in the avatar picker. Its text and its icon may be left out.
class PlayerProfileCharacterItem : public Component {
 public:
  void SetData(const ItemDataPack& skin);
  const ItemDataPack& GetItemDataPack() const { return itemDataPack; }

  Ref<Label> MainText;
  Ref<Image> Icon;
  Ref<Toggle> toggleButton;

 private:
  ItemDataPack itemDataPack;
};

/// The avatar picker: a page for each skin that the player owns.
class MessagePlayerProfileCharacter : public ProfileWindow {
 public:
  using Choice = std::function<void(const std::string& skinID)>;

  void Show(Action onComplete) override;
  void SetData(Choice onSelectionSave);
  void PopulateCharacters();
  /// Does nothing if the player's avatar is not among the owned skins.
  void JumpToCurrentSkin();
  void SelectCharacter(const PlayerProfileCharacterItem& cell);
  void SaveInfo();
  void OnClose() { RunIfSet(OnCompleteAction); }

  // Set by the template

  Ref<Button> Save_Button;
  Ref<ScrollSnap> m_StepScrollSnap;
  Ref<SceneObject> ScrollContaner;
  Template CharacterElement_Template;
  Ref<ToggleGroup> group;

 private:
  Choice OnSelectionSave;
  std::vector<ItemDataPack> CharacterPackList;
  std::vector<Ref<PlayerProfileCharacterItem>> CharacterItemList;
  Ref<PlayerProfileCharacterItem> MySelectedCharacter;
  std::string SelectedID;
  /// The opening jump is over, so a toggle that comes on now is the player's choice.
  bool initFinished = false;
};

}  // namespace driftshot
