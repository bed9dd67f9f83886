#pragma once

#include <span>
#include <string_view>

#include "data/catalog/CatalogItemWrapper.hpp"
#include "data/catalog/ItemInstance.hpp"
#include "engine/timing/WallClock.hpp"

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

/// Slots that hold nothing usable, and rafts that cannot be built, become a new player's. Equipment that is no longer
/// `owned` falls back to what is, but for boosters, which stay in their slots when they are used up.
void MendUserData(UserData& data, const CatalogItems& catalog, const ItemInstances& owned, Repairs& repairs);

/// Level and score are made to agree, as after every match, by raising whichever is behind; a lost one is taken from
/// the other. A name is cut as the name field would cut it.
void MendSummary(BasicUserInfoData& summary, std::span<const PlayerLevel> levels, Repairs& repairs);

void MendCurrencies(CurrencySaveData& currencies, Repairs& repairs);

/// A pool that could not be drawn from is made again from the definitions.
void MendMissions(MissionsResult& missions, std::span<const MissionData> definitions, Repairs& repairs);

void MendLeague(LeaderboardFullData& league, std::string_view playerId, Repairs& repairs);

/// A stored time of something past that is later than `now`, as after a clock was set wrong, is taken as now: else it
/// would hold back what is due after it until that date. Up to two hours ahead are left, as the end of summer time
/// makes them.
void MendPastTime(std::string_view what, std::string& time, DateTime now, Repairs& repairs);

}  // namespace driftshot
