/*
 * Stores badges as a map from an id to the path of tabs and menus that lead to it, so that one
 * entry marks the item and each level above it. AddNotification derives the path from the item's
 * type and passes it to ActivateNotification, where callers that know their path start directly. A
 * badge added or removed is announced and saved at once. HighLights_Load replaces the whole state,
 * so it belongs before any changes.
 */
#include "data/player/HighlighterManager.hpp"

#include <algorithm>

#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/saves/DataController.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/tables/CallCenter.hpp"

namespace driftshot {
namespace {

using Tags = HighlighterManager::Tags;

BadgePath ThroughWeaponTab(Tags tab) { return {tab, Tags::Arsenal_Weapons, Tags::Menu_Arsenal, Tags::MenuMain_Home}; }

// Puts the material's tab innermost and the shelf next: a wooden hull gives Raft_Wood, Raft_Sizes,
// Menu_Raft, MenuMain_Home.
BadgePath ThroughRaftBuilder(RaftPieceMaterial material, Tags shelf) {
  const auto through = [shelf](Tags tab) { return BadgePath{tab, shelf, Tags::Menu_Raft, Tags::MenuMain_Home}; };
  switch (material) {
    case RaftPieceMaterial::Plastic: return through(Tags::Raft_Plastic);
    case RaftPieceMaterial::Wood: return through(Tags::Raft_Wood);
    case RaftPieceMaterial::Metal: return through(Tags::Raft_Metal);
  }
  return {};
}

// An id that is not in the list gives an empty path, which AddNotification takes as no badge.
BadgePath PathToRaftPart(const ItemList<Models::RaftPiece>& parts, std::string_view id,
                         BadgePath (*pathOf)(RaftPieceMaterial)) {
  const auto part = std::ranges::find(parts, id, &Models::RaftPiece::ItemId);
  return part == parts.end() ? BadgePath{} : pathOf((*part)->Material);
}

}  // namespace

void HighlighterManager::HighLights_Load() { m_Data = Locate::Data().CallCenter().HighlightData(); }

void HighlighterManager::HighLights_Save() const { SaveRecord(SaveKeys::kBadges, m_Data); }

void HighlighterManager::AddNotification(std::string_view ItemID, std::string_view Type) {
  if (BadgePath path = GetTagGenerals(ItemID, Type); !path.empty()) ActivateNotification(ItemID, std::move(path));
}

void HighlighterManager::ActivateNotification(std::string_view ID, BadgePath path) {
  // A badge already there keeps its path and causes no second save. Presence on the never-show
  // list is enough; the value stored there is not looked at.
  if (ID.empty() || m_Data.Highlighters.contains(ID) || m_Data.Highlighters_NeverShow.contains(ID)) return;
  m_Data.Highlighters[std::string(ID)] = std::move(path);
  AnnounceAndSave();
}

void HighlighterManager::DeactivateNotification(std::string_view ID, bool hideForever) {
  const std::string id(ID);  // The caller's text may be the very key that is erased.
  if (id.empty() || !m_Data.Highlighters.erase(id)) return;
  // Comes before the save below, so that both changes are written together. An id without a badge
  // has already returned and is not listed here.
  if (hideForever) AddNeverShow(id);
  AnnounceAndSave();
}

// Callers change m_Data first, so anything that the event reaches finds the new badges through
// Check.
void HighlighterManager::AnnounceAndSave() {
  hasChanged = true;
  ForceTriggerEvent();
  HighLights_Save();
}

// None as the parent limits the test to the id. A badge on a fire weapon has Menu_Arsenal in its
// path, so asking with that parent gives true whatever the id.
bool HighlighterManager::Check(std::string_view ID, Tags ParentTag) const {
  return std::ranges::any_of(m_Data.Highlighters, [&](const auto& badge) {
    const auto& [id, path] = badge;
    return id == ID || (ParentTag != Tags::None && std::ranges::count(path, ParentTag) > 0);
  });
}

void HighlighterManager::AddNeverShow(std::string_view ItemID) {
  m_Data.Highlighters_NeverShow[std::string(ItemID)] = true;
  hasChanged = true;
}

void HighlighterManager::RemoveFromNeverShow(std::string_view itemID) {
  // The or keeps a flag raised earlier when there is nothing to erase. The id may be marked again,
  // but its old badge does not return.
  hasChanged |= m_Data.Highlighters_NeverShow.erase(itemID);
}

// Weapons and raft parts are looked up by id; for the other types the type alone decides. An
// unknown type gives an empty path.
BadgePath HighlighterManager::GetTagGenerals(std::string_view ItemID, std::string_view type) {
  if (type == "Booster" || type == "BoosterBox") return Arsenal_Booster_Tags();
  if (type == "Weapon" || type == "WeaponSkin")
    return Arsenal_Weapon_Tags(GameServiceController::ReturnWeaponType(ItemID));
  if (type == "Skin" || type == "CharacterSkin") return Arsenal_Crew_Tags();
  if (type == "Emojies") return Arsenal_Emojis_Tags();
  if (type == "RaftPiece") return PathToRaftPart(Locate::Services().GetRaftPieces(), ItemID, Raft_Piece_Tags);
  if (type == "RaftHull") return PathToRaftPart(Locate::Services().GetRaftHulls(), ItemID, Raft_Size_Tags);
  if (type == "Sticker" || type == "Stickers") return Stickers_Tags();
  if (type == "TechTree") return Menu_Techetree();
  return {};
}

BadgePath HighlighterManager::Arsenal_Weapon_Tags(WeaponType weaponType) {
  switch (weaponType) {
    case WeaponType::TENNIS: return ThroughWeaponTab(Tags::Arsenal_Tennis);
    case WeaponType::ACID: return ThroughWeaponTab(Tags::Arsenal_Acid);
    case WeaponType::FIRE: return ThroughWeaponTab(Tags::Arsenal_Fire);
    case WeaponType::CANNON: return ThroughWeaponTab(Tags::Arsenal_Cannon);
    default: return {};
  }
}

BadgePath HighlighterManager::Arsenal_Booster_Tags() {
  return {Tags::Arsenal_Booster, Tags::Menu_Arsenal, Tags::MenuMain_Home};
}

BadgePath HighlighterManager::Arsenal_Crew_Tags() {
  return {Tags::Arsenal_Crew, Tags::Menu_Arsenal, Tags::MenuMain_Home};
}

BadgePath HighlighterManager::Arsenal_Emojis_Tags() {
  return {Tags::Arsenal_Emojies, Tags::Menu_Arsenal, Tags::MenuMain_Home};
}

// Handed to PathToRaftPart as a function pointer, as is Raft_Size_Tags, so both must keep this
// signature.
BadgePath HighlighterManager::Raft_Piece_Tags(RaftPieceMaterial RaftType) {
  return ThroughRaftBuilder(RaftType, Tags::Raft_Piece);
}

BadgePath HighlighterManager::Raft_Size_Tags(RaftPieceMaterial HullType) {
  return ThroughRaftBuilder(HullType, Tags::Raft_Sizes);
}

BadgePath HighlighterManager::Stickers_Tags() { return {Tags::Raft_Stickers, Tags::Menu_Raft, Tags::MenuMain_Home}; }

BadgePath HighlighterManager::leaderboard_Tags(Tags Type) {
  return {Type, Tags::Menu_Leaderboard, Tags::MenuMain_Home};
}

// Leaves out MenuMain_Home, which the other paths end in, so a waiting mission reward does not
// mark that menu.
BadgePath HighlighterManager::Missions_Tags(Tags Type) { return {Type, Tags::Missions_Home}; }

BadgePath HighlighterManager::Menu_Clan() { return {Tags::Menu_Clan, Tags::MenuMain_Home}; }

// An inner tab such as Clan_Chat keeps Menu_Clan in its path, so a check on that menu finds it
// too.
BadgePath HighlighterManager::Menu_Clan(Tags Type) { return {Type, Tags::Menu_Clan, Tags::MenuMain_Home}; }

BadgePath HighlighterManager::Menu_Techetree() { return {Tags::Menu_TechTree, Tags::MenuMain_Home}; }

}  // namespace driftshot
