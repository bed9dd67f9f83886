/*
 * Mirrors the JSON of an exported profile, so that one FromJson call can read it whole. The small
 * structs are the nested parts and Profile gathers them; member names double as the JSON keys, so
 * renaming one changes which key is read. The opponent tool takes just the display name, the
 * player id and the level from the result.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.hpp"
#include "engine/storage/Json.hpp"
#include "engine/storage/JsonFields.hpp"

/// A player's profile as the game server exports it, for the tool that makes opponents of such files.
/// Dates stay the ISO 8601 texts that they come as.
namespace driftshot::Exported {

struct LinkedAccount {
  // Kept as raw Json, which accepts whatever shape the export holds, null included.
  Json Email;
  int Platform = 0;
  std::string PlatformUserId;
  std::string Username;
  JSON_FIELDS(Email, Platform, PlatformUserId, Username)
};

struct LastLogin {
  std::string City;
  int ContinentCode = 0;
  int CountryCode = 0;
  double Latitude = 0.0;
  double Longitude = 0.0;
  JSON_FIELDS(City, ContinentCode, CountryCode, Latitude, Longitude)
};

struct Locations {
  // Qualified because the member has the type's name. Profile also has a LastLogin, but that one
  // is a date text and not this struct.
  Exported::LastLogin LastLogin;
  JSON_FIELDS(LastLogin)
};

struct PlayerStatistic {
  std::string Id;
  std::string Name;
  int StatisticValue = 0;
  int StatisticVersion = 0;
  JSON_FIELDS(Id, Name, StatisticValue, StatisticVersion)
};

struct PushNotificationRegistration {
  std::string NotificationEndpointARN;
  int Platform = 0;
  JSON_FIELDS(NotificationEndpointARN, Platform)
};

struct Statistics {
  // Becomes the level of the opponent that is made from the profile.
  int LEVEL = 0;
  int SCORE = 0;
  int SCORE_DAILY = 0;
  int SCORE_WEEKLY = 0;
  int SCORE_MONTHLY = 0;
  JSON_FIELDS(LEVEL, SCORE, SCORE_DAILY, SCORE_WEEKLY, SCORE_MONTHLY)
};

struct VirtualCurrencyBalances {
  int SC = 0;
  int HC = 0;
  int SP = 0;
  int XP = 0;
  JSON_FIELDS(SC, HC, SP, XP)
};

struct Profile {
  // The list itself is typed, but its entries are left uninterpreted, so their shape may vary
  // without the read depending on it.
  std::vector<Json> AdCampaignAttributions;
  std::string AvatarUrl;
  Json BannedUntil;
  std::vector<Json> ContactEmailAddresses;
  std::string Created;
  std::string DisplayName;
  std::string LastLogin;
  std::vector<LinkedAccount> LinkedAccounts;
  Exported::Locations Locations;
  int Origination = 0;
  Json PlayerExperimentVariants;
  std::string PlayerId;
  std::vector<PlayerStatistic> PlayerStatistics;
  std::string PublisherId;
  std::vector<PushNotificationRegistration> PushNotificationRegistrations;
  // Optional, so that a profile without statistics differs from one whose scores are all 0.
  // DeserializeInitialUserData refuses the former with a JsonError.
  std::optional<Exported::Statistics> Statistics;
  std::vector<std::string> Tags;
  std::string TitleId;
  Json TotalValueToDateInUSD;
  // The keys are plain text and the values stay raw, so no currency or number type is assumed for
  // them.
  OrderedMap<std::string, Json> ValuesToDate;
  Exported::VirtualCurrencyBalances VirtualCurrencyBalances;
  JSON_FIELDS(AdCampaignAttributions, AvatarUrl, BannedUntil, ContactEmailAddresses, Created, DisplayName, LastLogin,
              LinkedAccounts, Locations, Origination, PlayerExperimentVariants, PlayerId, PlayerStatistics, PublisherId,
              PushNotificationRegistrations, Statistics, Tags, TitleId, TotalValueToDateInUSD, ValuesToDate,
              VirtualCurrencyBalances)
};

}  // namespace driftshot::Exported
