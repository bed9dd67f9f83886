/*
 * Finds templates by a pair of indices for hulls and pieces, by matching names for projectiles and
 * weapons, and icons by rank. The index tables hold pointers to members, so one table serves both
 * the checked getters, which return a template by value, and the accessors that give a reference
 * to the field itself.
 */
#include "data/design/TemplateList.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "data/league/LeaderboardData.hpp"
#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

using List = TemplateList;

/// By material, then by size.
constexpr Template List::*kHulls[][3] = {
    {&List::HullPlastic4X3, &List::HullPlastic5X3, &List::HullPlastic6X4},
    {&List::HullWood4X3, &List::HullWood5X3, &List::HullWood6X4},
    {&List::HullMetal4X3, &List::HullMetal5X3, &List::HullMetal6X4},
};

/// By material, then by shape.
constexpr Template List::*kPieces[][7] = {
    {&List::Box_Plastic_1x1, &List::Box_Plastic_1x2, &List::Box_Plastic_1x1_TR, &List::Box_Plastic_1x1_TL,
     &List::Box_Plastic_1x2_TR, &List::Box_Plastic_1x2_TL, &List::Box_Plastic_LShape},
    {&List::Box_Wood_1x1, &List::Box_Wood_1x2, &List::Box_Wood_1x1_TR, &List::Box_Wood_1x1_TL, &List::Box_Wood_1x2_TR,
     &List::Box_Wood_1x2_TL, &List::Box_Wood_LShape},
    {&List::Box_Metal_1x1, &List::Box_Metal_1x2, &List::Box_Metal_1x1_TR, &List::Box_Metal_1x1_TL,
     &List::Box_Metal_1x2_TR, &List::Box_Metal_1x2_TL, &List::Box_Metal_LShape},
};

bool IsIndexOf(int index, const auto& table) { return index >= 0 && index < std::ssize(table); }

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  // `toupper` takes values of unsigned char, so a negative char has to be converted before the
  // call.
  std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return upper;
}

}  // namespace

Template TemplateList::GetRaftHullBySize(int material, int size) const {
  // All rows have the same length, so row 0 gives the limit for each material. Material 2 with
  // size 1 gives `HullMetal5X3`.
  if (IsIndexOf(material, kHulls) && IsIndexOf(size, kHulls[0])) return this->*kHulls[material][size];
  Log::Error("Wrong material index or size id!!!");
  return {};
}

Template TemplateList::GetRaftPieceByID(int material, int id) const {
  if (IsIndexOf(material, kPieces) && IsIndexOf(id, kPieces[0])) return this->*kPieces[material][id];
  Log::Error("Wrong material index or id!!!");
  return {};
}

// Unlike the getter, this checks nothing, so both indices must be in range.
Template& TemplateList::Hull(int material, int size) { return this->*kHulls[material][size]; }

Template& TemplateList::Piece(int material, int id) { return this->*kPieces[material][id]; }

Template TemplateList::ReturnProjectilePrefab(std::string_view itemID) const {
  // Every name holds the empty id, which names no booster.
  if (itemID.empty()) return {};
  for (const Template& projectile : ProjectilePrefabs) {
    // Only the name is put in upper case, so letters in the id must be upper case already. The
    // first match in list order wins.
    if (UpperCased(projectile.Name()).find(itemID) != std::string::npos) return projectile;
  }
  return {};
}

Template TemplateList::ReturnWeaponPrefab(std::string_view itemID) const {
  const std::string skin = UpperCased(itemID);
  for (const Template& weapon : CrewWeapons) {
    // Here the weapon's name is sought inside the skin's id, so it is the name that must be upper
    // case already.
    if (skin.find(weapon.Name()) != std::string::npos) return weapon;
  }
  // This fallback needs at least one weapon, as `at` throws `std::out_of_range` on an empty list.
  return CrewWeapons.at(0);
}

Sprite TemplateList::GetRankingIcon(LeaderboardRank rankType) const {
  switch (rankType) {
    case LeaderboardRank::Gold: return RankIcon_1;
    case LeaderboardRank::Silver: return RankIcon_2;
    default: return RankIcon_3;
  }
}

}  // namespace driftshot
