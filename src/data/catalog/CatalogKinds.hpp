#pragma once

#include <memory>
#include <string>

#include "data/catalog/CatalogItemWrapper.hpp"

// Each kind is a copy of a wrapper with members of its own, which the item's custom data fills.
namespace driftshot {

/// A booster.
struct ThrowableCatalogItem : CatalogItemWrapper {
  explicit ThrowableCatalogItem(const CatalogItemWrapper& catalogItem);

  int Damage = 40;
  float Mass = 0.5f;
  float PlasticDamageFactor = 1.f;
  float WoodDamageFactor = 1.f;
  float MetalDamageFactor = 1.f;
  JSON_FIELDS(Damage, Mass, PlasticDamageFactor, WoodDamageFactor, MetalDamageFactor)
};

struct WeaponSkin : ThrowableCatalogItem {
  explicit WeaponSkin(const CatalogItemWrapper& catalogItem);

  /// The id of the ball that it fires.
  std::string WeaponId;
  bool ShowInArsenal = false;
  /// The catalog's item for that ball, or none.
  std::shared_ptr<CatalogItemWrapper> Weapon;
  WeaponType Type = WeaponType::None;
  WeaponAbility Ability = WeaponAbility::Normal;
  JSON_FIELDS(WeaponId, ShowInArsenal, Type, Ability)
};

struct CharacterSkin : CatalogItemWrapper {
  explicit CharacterSkin(const CatalogItemWrapper& catalogItem);

  bool ShowInArsenal = false;
  /// The build of the body: "Baby", "Standard", "Woman" or "Big".
  std::string Type;
  JSON_FIELDS(ShowInArsenal, Type)
};

struct Emoji : CatalogItemWrapper {
  explicit Emoji(const CatalogItemWrapper& catalogItem);

  bool ShowInArsenal = false;
  std::string Type;
  JSON_FIELDS(ShowInArsenal, Type)
};

struct RaftSticker : CatalogItemWrapper {
  explicit RaftSticker(const CatalogItemWrapper& catalogItem);

  bool ShowInArsenal = false;
  JSON_FIELDS(ShowInArsenal)
};

namespace Models {

/// A piece or a hull in the shop, as opposed to a piece on a raft's grid.
struct RaftPiece : CatalogItemWrapper {
  RaftPiece(const CatalogItemWrapper& catalogItem, bool isRaftHull, bool isUnlocked);

  RaftPieceMaterial Material = RaftPieceMaterial::Plastic;
  int HealthPoints = 0;
  bool IsRaftHull = false;
  JSON_FIELDS(Material, HealthPoints)
};

}  // namespace Models
}  // namespace driftshot
