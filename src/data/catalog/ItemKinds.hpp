#pragma once

#include <string_view>

#include "engine/base/EnumNames.hpp"

namespace driftshot {

/// What a catalog item is, as read from its class text.
enum class ItemClassType {
  Unknown,
  Booster,
  BoosterGrant,
  Weapon,
  WeaponSkin,
  CharacterSkin,
  RaftSticker,
  Emoji,
  RaftHullGrant,
  RaftHull,
  RaftPiece,
  RmStore,
  BoosterBundle,
  BoosterBox,
  DailyBonus,
  GiftDelivery,
  CurrenyBundle,
  MissionBonus,
  MysteryBox,
  SpecialGift,
  WorldMap,
  TechTree,
  HcStore,
};

/// What a cell of the inventory grid shows.
enum class ItemType { Weapon, Booster, Skin, RaftPiece, RaftHull, Stickers, Emojies };
ENUM_NAMES(ItemType, Weapon, Booster, Skin, RaftPiece, RaftHull, Stickers, Emojies)

/// The family of a weapon skin: which ball it fires.
enum class WeaponType { None, TENNIS, ACID, FIRE, CANNON };
ENUM_NAMES(WeaponType, None, TENNIS, ACID, FIRE, CANNON)

/// What a weapon skin does besides firing its ball.
enum class WeaponAbility { Normal, PowerX2, ShotX2, RaftDamageX2, MachineGun, Shield, Heal, Laser };
ENUM_NAMES(WeaponAbility, Normal, PowerX2, ShotX2, RaftDamageX2, MachineGun, Shield, Heal, Laser)

enum class RaftPieceMaterial { Plastic, Wood, Metal };
ENUM_NAMES(RaftPieceMaterial, Plastic, Wood, Metal)

/// A hull of 4 by 3, 5 by 3 or 6 by 4 cells.
enum class RaftSize { S, M, L };
ENUM_NAMES(RaftSize, S, M, L)

/// The class texts of the catalog.
namespace CatalogItemClasses {

inline constexpr std::string_view BOOSTER = "BOOSTER";
inline constexpr std::string_view WEAPON = "WEAPON";
inline constexpr std::string_view WEAPON_SKIN = "WEAPON_SKIN";
inline constexpr std::string_view RAFTHULL = "RAFT_HULL";
inline constexpr std::string_view RAFTHULL_GRANT = "RAFT_HULL_GRANT";
inline constexpr std::string_view RAFTPIECE = "RAFT_PIECE";
inline constexpr std::string_view EMOJI = "EMOJI";
inline constexpr std::string_view RAFT_STICKER = "RAFT_STICKER|RAFT_STICKER2";
inline constexpr std::string_view WORLDMAP = "WORLDMAP";
inline constexpr std::string_view BOOSTER_BUNDLE = "BOOSTER_BUNDLE";
inline constexpr std::string_view CURRENCY_BUNDLE = "CURRENCY_BUNDLE";
inline constexpr std::string_view CHARACTER_SKIN = "CHARACTER_SKIN";

/// The class that a text stands for, in any letter case; `Unknown` for any other text.
ItemClassType GetClassType(std::string_view itemClass);

}  // namespace CatalogItemClasses
}  // namespace driftshot
