/*
 * Plain value records that group what the server reports about items, clans and boss fights. They
 * nest by value, so copying an outer record copies everything inside it, and nothing here checks
 * one field against another. The only logic is in the clan run, which works out its deadline from
 * its start and from the level it carries.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.hpp"
#include "engine/timing/WallClock.hpp"

// The records of the game server's catalog, clans and bosses. Their times are universal.
namespace driftshot {

struct CatalogEntity {
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  std::string CustomData;
  std::string Description;
  std::string ItemImageUrl;
  bool IsConsumable = false;
  bool IsStackable = false;
  // Prices are unsigned, so subtracting a larger amount from one wraps round to a huge number
  // instead of going negative.
  OrderedMap<std::string, uint32_t> VirtualCurrencyPrices;
  OrderedMap<std::string, uint32_t> RealCurrencyPrices;
  bool ForGroup = false;
  bool ForIndividual = false;
};

struct InventoryWithCatalog {
  std::string OwnerId;
  std::string ItemId;
  // Empty when no purchase date is known, which a plain DateTime could not tell from a real date.
  std::optional<DateTime> PurchaseDate;
  int RemainingUses = 0;
  CatalogEntity Catalog;
};

struct Inventory {
  std::vector<InventoryWithCatalog> Items;
  OrderedMap<std::string, int> Currencies;
};

struct ClanGift {
  std::string Id;
  std::string GroupId;
  std::string CreatorId;
  std::string CreatorName;
  DateTime CreateDate;
  DateTime ExpireDate;
};

enum class ClanRewardType { HealthPoint, ScoreMultiplier, BasicDamage };

struct ClanUpgradeReward {
  ClanRewardType Type = ClanRewardType::HealthPoint;
  double Amount = 0.0;
  bool IsNew = false;
};

enum class ClanBossType { Plastic, Wood, Metal };

struct Boss {
  std::string Name;
  std::string Description;
  std::string Icon;
  double Damage = 0.0;
  ClanBossType Type = ClanBossType::Plastic;
  double RecoveryPercentage = 0.0;
  int RecoveryTimeInHour = 0;
  std::vector<int> InitialHealthPoints;
};

struct ClanLevel {
  std::string Id;
  int Level = 0;
  std::string Name;
  std::string Description;
  int DurationDays = 0;
  // The type is qualified because the member has the same name and hides it within this struct.
  driftshot::Boss Boss;
  std::vector<ClanUpgradeReward> Rewards;
  OrderedMap<std::string, int> UpgradeCosts;
};

enum class ClanLevelStatus { InProgress, Succeed, Failed };

/// One clan's run at a level.
struct ClanLevelInstance {
  // The length comes from the LevelItem held here, not from a lookup by Level: a start on 1 March
  // at 10:00 with 7 days gives 8 March at 10:00.
  DateTime ExpireDate() const { return StartDate + std::chrono::days(LevelItem.DurationDays); }

  /// Negative once the run is over.
  TimeSpan RemainingTime() const { return ExpireDate() - WallClock::UtcNow(); }
  // The exact moment of expiry already counts as expired. The clock is read on each call, so two
  // calls in a row can differ, and Status is neither consulted nor changed.
  bool IsExpired() const { return RemainingTime() <= TimeSpan::zero(); }

  std::string Id;
  std::string GroupId;
  int Level = 0;
  DateTime StartDate;
  ClanLevelStatus Status = ClanLevelStatus::InProgress;
  std::vector<int> BossHealthPoints;
  OrderedMap<std::string, int> HitsToBoss;
  ClanLevel LevelItem;
  int BossRecoveriesCount = 0;
};

/// A request to the server's test proxy. The game ships with no value for the secret.
struct TestProxy {
  std::string Secret;
  std::string GameServiceId;
};

// Inherits the proxy's fields, so Secret and GameServiceId must be filled in along with the
// function's name and parameters.
struct TestProxyExecuteCloudScriptRequest : TestProxy {
  std::string FunctionName;
  std::string Parameters;
};

}  // namespace driftshot
