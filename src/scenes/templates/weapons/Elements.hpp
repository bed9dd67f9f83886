#pragma once

#include <array>
#include <string>

#include "crew/weapons/ShieldController.hpp"
#include "engine/base/Color.hpp"

namespace driftshot {

/// How one family of weapons is named and coloured, down to its balls, lasers and shields.
struct Element {
  Weapon::WeaponType type;
  ShieldController::ShieldType shield;
  /// As in the names of its pictures.
  const char* name;
  /// The part of a skin's id that picks this weapon.
  const char* weapon;
  const char* plainSkin;
  Color color;

  /// Its picture in a folder below "SpriteBase".
  std::string Picture(const std::string& folder, const std::string& suffix = {}) const {
    return "SpriteBase/" + folder + "/" + name + suffix;
  }
};

inline constexpr Element kTennis{Weapon::WeaponType::Ball,
                                 ShieldController::ShieldType::Tennis,
                                 "Tennis",
                                 "TENNIS",
                                 "SpriteBase/Weapons/tennis/tennis_0",
                                 Color::Hex(0xeefb6a)};
inline constexpr Element kAcid{
    Weapon::WeaponType::Acid, ShieldController::ShieldType::Acid, "Acid", "ACID", "SpriteBase/Weapons/acid/acid_0",
    Color::Hex(0x7bf03a)};
inline constexpr Element kFire{
    Weapon::WeaponType::Fire, ShieldController::ShieldType::Fire, "Fire", "FIREBALL", "SpriteBase/Weapons/fire/fire_0",
    Color::Hex(0xff9a2e)};
inline constexpr Element kCannon{Weapon::WeaponType::Canon,
                                 ShieldController::ShieldType::Cannon,
                                 "Cannon",
                                 "CANNON",
                                 "SpriteBase/Weapons/cannon/cannon_0",
                                 Color::Hex(0xd5d9f5)};

/// In the order of `Weapon::WeaponType`.
inline constexpr std::array kElements{kTennis, kAcid, kFire, kCannon};

}  // namespace driftshot
