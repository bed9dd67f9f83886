#pragma once

#include <span>
#include <string_view>

#include "data/catalog/CatalogItemWrapper.hpp"

// What may be in each stored record. Each function puts right what is out of range and notes it, or throws `JsonError`
// if too little of the record is left to be worth keeping.
namespace driftshot {

class Repairs;
struct BasicUserInfoData;
struct CurrencySaveData;
struct LeaderboardFullData;
struct MissionData;
struct MissionsResult;
struct PlayerLevel;
struct UserData;

/// Slots that hold nothing usable, and rafts that cannot be built, become a new player's.
void MendUserData(UserData& data, const CatalogItems& catalog, Repairs& repairs);

void MendSummary(BasicUserInfoData& summary, std::span<const PlayerLevel> levels, Repairs& repairs);

void MendCurrencies(CurrencySaveData& currencies, Repairs& repairs);

/// A pool that could not be drawn from is made again from the definitions.
void MendMissions(MissionsResult& missions, std::span<const MissionData> definitions, Repairs& repairs);

void MendLeague(LeaderboardFullData& league, std::string_view playerId, Repairs& repairs);

}  // namespace driftshot
