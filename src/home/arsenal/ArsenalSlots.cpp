// The arsenal's rows of slots, what is equipped in them, and the crew who show it off.

#include <algorithm>

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/animators/Scalers.hpp"
#include "engine/scene/Builder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "home/arsenal/ArsenalNames.hpp"
#include "home/arsenal/EquipedUiItem.hpp"
#include "home/arsenal/HomeScreenArsenalDressRoomComponent.hpp"
#include "raft/grid/Dragable.hpp"

namespace driftshot {
namespace {

/// Canvas units to a unit of the world.
constexpr float kCrewScale = 200.f;
// Handed to AutoScaler as the speed at which a new crew member grows to kCrewScale.
constexpr float kCrewGrowthSpeed = 8.f;

// Returns a reference, so an assignment through it changes the player's own data and not a copy.
UserData& Equipment() { return Locate::Player().UserVars; }
const TemplateList& Templates() { return *GameManager::Instance().Templates; }

// Returns null if no item has the id, which callers treat as a vacant slot. The pointer is to an
// item held by the list, so callers keep the list in a local variable for as long as they use the
// result.
template <class Kind>
const Kind* FindItem(const ItemList<Kind>& items, const std::string& id) {
  const auto found = std::ranges::find(items, id, &Kind::ItemId);
  return found == items.end() ? nullptr : found->get();
}

// Blanks each slot that holds the id and keeps the slots' order: {a, b, a} without a becomes {"",
// b, ""}.
void VacateSlotsOf(std::span<std::string> slots, const std::string& id) { std::ranges::replace(slots, id, ""); }

}  // namespace

// Looks up the numbered widgets once. Slots for weapons and skins are part of the layout and stay,
// whereas for boosters and emojis only the anchors are kept here, and AddSlot makes the slots
// under them.
void HomeScreenArsenalDressRoomComponent::BindSlots() {
  // Appends the index to the name, counting from zero, so "EquipedWeapon" and 0 give
  // "EquipedWeapon0".
  const auto numbered = [this](std::string_view name, int index) { return Find(fmt::format("{}{}", name, index)); };
  for (int i = 0; i < kBoosterSlots; ++i) m_EquipedItemPos[i] = numbered("EquipedItemPos", i);
  for (int i = 0; i < kEmojiSlots; ++i) m_EquipedEmojiesPos[i] = numbered("EquipedEmojiPos", i);
  for (int i = 0; i < kCrewSize; ++i) {
    m_EquipedWeapons[i] = numbered("EquipedWeapon", i)->Get<EquipedUiItem>();
    m_EquipedSkins[i] = numbered("EquipedSkin", i)->Get<EquipedUiItem>();
    m_CrewMemberPos[i] = numbered("Char", i)->Child(0);
    m_CrewBg[i] = numbered("CrewBg", i);
  }
  m_CharacterWorldPosPanel = Find(ArsenalNames::kCharacterWorldPosPanel);
}

// Builds the row anew from the player's equipment. An equipIndex of 0 or more marks that slot as
// selected, and -1 marks none.
void HomeScreenArsenalDressRoomComponent::PopulateEquipedBoosters(int equipIndex) {
  ClearEquipedSlots();
  const auto boosters = Locate::Services().GetUserBoosterList();
  for (int i = 0; i < kBoosterSlots; ++i) {
    EquipedUiItem& slot = AddSlot(m_EquipedBoosters, m_EquipedItemPos, i);
    const auto* booster = FindItem(boosters, Equipment().EquipedBoosters[i]);
    if (!booster) continue;

    const auto item = InventoryItemData::Of(*booster, ItemType::Booster);
    // ShowItem turns the empty look off, so the SetEmptyState for a used-up booster has to come
    // after it. That call leaves the button enabled, which keeps the tap working.
    slot.ShowItem(item.Icon(), booster->RemainingUses() ? fmt::format("x {}", item.ItemAmount) : "");
    slot.SetNotification(item.ItemID);
    ShowInfoOnTap(slot, item, true);
    // One that has been used up looks empty, and a tap still offers more of it.
    if (!booster->RemainingUses()) slot.SetEmptyState();
  }
  // Runs after the loop because the slots that were there before have been destroyed. The at()
  // throws if the index is past the end of the row.
  if (equipIndex >= 0) m_EquipedBoosters.at(equipIndex)->Selected->SetActive(true);
}

// Works as PopulateEquipedBoosters does, but sets no notification.
void HomeScreenArsenalDressRoomComponent::PopulateEquipedEmojies(int equipIndex) {
  ClearEquipedSlots();
  const auto emojis = Locate::Services().GetUserEmojiList();
  for (int i = 0; i < kEmojiSlots; ++i) {
    EquipedUiItem& slot = AddSlot(m_EquipedEmojies, m_EquipedEmojiesPos, i);
    const auto* emoji = FindItem(emojis, Equipment().EquipedCharEmojies[i]);
    if (!emoji) continue;

    const auto item = InventoryItemData::Of(*emoji, ItemType::Emojies);
    // An emoji with no uses left keeps its icon and the equipped look, with the number left blank.
    slot.ShowItem(item.Icon(), emoji->RemainingUses() ? std::to_string(item.ItemAmount) : "");
    ShowInfoOnTap(slot, item, true);
  }
  if (equipIndex >= 0) m_EquipedEmojies.at(equipIndex)->Selected->SetActive(true);
}

// Changes the pictures in the layout's own slots instead of making new ones. Clearing first
// removes the booster or emoji slots that another tab may have left.
void HomeScreenArsenalDressRoomComponent::PopulateEquipedWeapons() {
  ClearEquipedSlots();
  const auto weapons = Locate::Services().GetWeaponSkins();
  for (int i = 0; i < kCrewSize; ++i) {
    EquipedUiItem& slot = *m_EquipedWeapons[i];
    const auto* weapon = FindItem(weapons, Equipment().EquipedWeapons[i]);
    // The ball depends on the weapon's type, which is worked out from its id. With no weapon the
    // sprite is empty, and the picture is switched off below.
    const Sprite ball = weapon ? BallOf(GameServiceController::ReturnWeaponType(weapon->ItemId)) : Sprite();
    Image& picture = *slot.Object().Child(0)->Get<Image>();
    picture.SetSprite(ball);
    picture.SetEnabled(static_cast<bool>(ball));
    if (weapon) ShowInfoOnTap(slot, InventoryItemData::Of(*weapon, ItemType::Weapon), false);
  }
}

// Only binds the taps, since the skin itself is seen on the crew member, where ApplySkinToMembers
// puts it.
void HomeScreenArsenalDressRoomComponent::PopulateEquipedSkins() {
  ClearEquipedSlots();
  const auto skins = Locate::Services().GetCharacterSkins();
  for (int i = 0; i < kCrewSize; ++i) {
    if (const auto* skin = FindItem(skins, Equipment().EquipedCharSkins[i]))
      ShowInfoOnTap(*m_EquipedSkins[i], InventoryItemData::Of(*skin, ItemType::Skin), false);
  }
}

// Makes a slot under the anchor of the same index and stores it in the row. The returned reference
// is good until ClearEquipedSlots destroys the slot.
EquipedUiItem& HomeScreenArsenalDressRoomComponent::AddSlot(Slots row, std::span<const Ref<SceneObject>> anchors,
                                                            int index) {
  row[index] = Templates().EquipedUiItem.Instantiate({anchors[index]})->Get<EquipedUiItem>();
  EquipedUiItem& slot = *row[index];
  slot.slotIndex = index;
  slot.OnUnSelected();
  // Each slot starts out vacant, so a caller that finds no item for it can simply move on to the
  // next.
  slot.SetEmptyState();
  return slot;
}

void HomeScreenArsenalDressRoomComponent::ShowInfoOnTap(EquipedUiItem& slot, const InventoryItemData& item,
                                                        bool selects) {
  // The item is captured by copy because callers pass a local that is gone before the tap. The
  // slot is captured by reference, so the handler may run only while the slot exists.
  // m_SelectedItemIndex is read at the time of the tap.
  const auto onTap = [this, &slot, item, selects] {
    RaiseCue(slot.EquipedItemBtn, Cues::OnButtonPressed);
    InitializeArsenalItemInfoBar(item, m_SelectedItemIndex);
    if (selects) slot.OnSelected();
  };
  // The weapon and skin rows do not go through ShowItem, which would otherwise enable the button.
  slot.EquipedItemBtn->SetEnabled(true);
  SetMethod(slot.EquipedItemBtn, {this, onTap});
}

// Clears both rows whichever tab is open, so a tab need not know which one came before it.
void HomeScreenArsenalDressRoomComponent::ClearEquipedSlots() {
  for (const Slots row : {Slots(m_EquipedBoosters), Slots(m_EquipedEmojies)}) {
    for (Ref<EquipedUiItem>& slot : row) {
      // The entry is set to null before the object is destroyed, so the row keeps no reference to
      // a dead slot and a second call does nothing.
      if (slot) std::exchange(slot, nullptr)->Object().Destroy();
    }
  }
}

// Entries are null while the row's tab is not the one on show, hence the check.
void HomeScreenArsenalDressRoomComponent::Unselect(Slots row) {
  for (const Ref<EquipedUiItem>& slot : row) {
    if (slot) slot->OnUnSelected();
  }
}

// Moves the booster if it is equipped elsewhere, so it fills one slot at most. The old place has
// to be vacated first: putting c in slot 0 of {a, b, c} gives {a, b, ""} and then {c, b, ""},
// while the reverse order would wipe the new entry too.
void HomeScreenArsenalDressRoomComponent::EquipSelectedBooster(const std::string& itemID, int slotIndex) {
  VacateSlotsOf(Equipment().EquipedBoosters, itemID);
  Equipment().EquipedBoosters.at(slotIndex) = itemID;
  PopulateEquipedBoosters(slotIndex);
  InitialiseBoostersInventory();
}

// Other slots are left alone, so several crew members can carry the same weapon. The crew must
// already have been made by ShowCrew, because the animation plays on the member at this index.
void HomeScreenArsenalDressRoomComponent::EquipSelectedWeapon(const std::string& itemID, int slotIndex) {
  Replace(Equipment().EquipedWeapons.at(slotIndex), itemID);
  m_CrewMembers.at(slotIndex)->EquipWeaponAnimation(true, itemID, slotIndex);
  PopulateEquipedWeapons();
  ReloadWeapons();
}

// Several members can wear the same skin, so here too no other slot is vacated.
void HomeScreenArsenalDressRoomComponent::EquipSelectedSkin(const std::string& itemID, int slotIndex) {
  Replace(Equipment().EquipedCharSkins.at(slotIndex), itemID);
  PopulateEquipedSkins();
  ApplySkinToMembers();
  InitialiseSkinsInventory();
}

void HomeScreenArsenalDressRoomComponent::EquipSelectedEmoji(const std::string& itemID, int slotIndex) {
  VacateSlotsOf(Equipment().EquipedCharEmojies, itemID);
  // VacateSlotsOf blanks the old slot without touching the counts, so the emoji's count is dropped
  // here. Otherwise moving it from slot 1 to slot 0 would leave a count of 2 for one slot.
  m_EquipedItemsLocal.erase(itemID);
  Replace(Equipment().EquipedCharEmojies.at(slotIndex), itemID);
  PopulateEquipedEmojies(slotIndex);
  InitialiseEmojiInventory();
}

// The old id must be counted down before the slot is overwritten, as the slot is the only place it
// is read from. With a count of 2 for A, replacing one A by B leaves A at 1 and adds 1 to B.
void HomeScreenArsenalDressRoomComponent::Replace(std::string& slot, const std::string& itemID) {
  RemovePrevEquipedItemFromLocalDictionary(slot);
  slot = itemID;
  AddEquipedItemToLocalDictionary(itemID);
}

// Counts how many slots hold each skin, weapon and emoji, so a weapon carried by two members gets
// 2. Boosters are not counted.
void HomeScreenArsenalDressRoomComponent::InitialiseLocalEquipedItemsLocal() {
  m_EquipedItemsLocal.clear();
  for (const std::string& id : Equipment().EquipedCharSkins) AddEquipedItemToLocalDictionary(id);
  for (const std::string& id : Equipment().EquipedWeapons) AddEquipedItemToLocalDictionary(id);
  for (const std::string& id : Equipment().EquipedCharEmojies) AddEquipedItemToLocalDictionary(id);
}

void HomeScreenArsenalDressRoomComponent::AddEquipedItemToLocalDictionary(const std::string& id) {
  // A new id starts at 0 and becomes 1. Vacant slots are skipped, so they never show up as an
  // item.
  if (!id.empty()) ++m_EquipedItemsLocal[id];
}

void HomeScreenArsenalDressRoomComponent::RemovePrevEquipedItemFromLocalDictionary(const std::string& id) {
  const auto count = m_EquipedItemsLocal.find(id);
  // An entry is erased when it reaches zero, so the map lists only ids that are in use. An id that
  // was not counted, such as that of a vacant slot, is ignored.
  if (count != m_EquipedItemsLocal.end() && --count->second == 0) m_EquipedItemsLocal.erase(count);
}

int HomeScreenArsenalDressRoomComponent::ReturnLocalEquipedItemsAmount(const std::string& key) const {
  // Uses find because the index operator would insert a zero entry, and is not available in a
  // const method.
  const auto count = m_EquipedItemsLocal.find(key);
  return count == m_EquipedItemsLocal.end() ? 0 : count->second;
}

// The weapon and skin tabs share one crew. It is made and dressed on first use, and switching
// between the two tabs then only passes the new armed state on.
void HomeScreenArsenalDressRoomComponent::ShowCrew(bool armed) {
  if (!m_CrewMembersPopulated) {
    AddDragableCrewMembers();
    ApplySkinToMembers();
    // A crew that was just made for the skin tab gets no call to EquipeWithDelay.
    if (!armed) return;
  }
  for (int i = 0; i < kCrewSize; ++i) m_CrewMembers[i]->EquipeWithDelay(armed, Equipment().EquipedWeapons[i], i);
}

void HomeScreenArsenalDressRoomComponent::AddDragableCrewMembers() {
  for (int i = 0; i < kCrewSize; ++i) {
    const auto member = Templates()
                            .CrewMember.Make()
                            .At(0.f, 0.f)
                            .With<AutoScaler>({.ScaleSpeed = kCrewGrowthSpeed, .endScale = Vec3(kCrewScale)})
                            .Spawn({m_CrewMemberPos[i]});
    // These members are only on show, so they lose the component for being dragged.
    member->Get<Dragable>()->Remove();
    m_CrewMembers[i] = member->Get<CrewMember>();
    m_CrewMembers[i]->HideHealthbar();
  }
  // ShowCrew goes by this flag, so it is set once all the members exist.
  m_CrewMembersPopulated = true;
}

// Needs the whole crew to be there, since it uses each member without a check.
void HomeScreenArsenalDressRoomComponent::ApplySkinToMembers() {
  for (int i = 0; i < kCrewSize; ++i) m_CrewMembers[i]->SetCharacterSprites(Equipment().EquipedCharSkins[i]);
}

void HomeScreenArsenalDressRoomComponent::ClearCrewMembers() {
  // The array is emptied before the members are destroyed. Null entries are skipped, so tabs
  // without a crew can call this even if none was made.
  for (const Ref<CrewMember>& member : std::exchange(m_CrewMembers, {})) {
    if (member) member->Object().Destroy();
  }
  // Makes the next ShowCrew build a new crew.
  m_CrewMembersPopulated = false;
}

void HomeScreenArsenalDressRoomComponent::ShowCrewMemberBg(bool show) {
  for (const Ref<SceneObject>& background : m_CrewBg) background->SetActive(show);
}

}  // namespace driftshot
