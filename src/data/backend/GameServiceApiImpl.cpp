/*
 * Keeps the backend's state in memory. The Init methods move the start-up data into the members,
 * and the getters read it back, several of them through Seeded, which throws while the data is
 * absent. The player's level joins two of those parts: the number from the statistics is looked up
 * in the level table. The operations at the end keep the callback signatures of a remote service
 * but change no state.
 */
#include "data/backend/GameServiceApiImpl.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "data/catalog/StoreItem.hpp"
#include "data/player/PlayStatistics.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {
namespace {

/// What a pointer or an optional holds, once the data start-up has filled it.
auto& Seeded(auto& state, const char* complaint = "Please login first!") {
  // Only the optional or pointer itself is tested, so a table that was filled with no entries
  // passes. A const optional gives a const value, but a const shared_ptr still gives a mutable
  // one, which is how Statistics() const can return a PlayStatistics&.
  if (!state) throw std::logic_error(complaint);
  return *state;
}

}  // namespace

IGameServiceApi& GameServiceApiImpl::Instance() { return Service<GameServiceApiImpl>(); }

// Defaulted here because building and destroying the StoreItem vectors needs the complete type,
// which the interface header only declares.
GameServiceApiImpl::GameServiceApiImpl() = default;
GameServiceApiImpl::~GameServiceApiImpl() = default;

void GameServiceApiImpl::InitCatalog(CatalogItems items) { catalogItems = std::move(items); }
void GameServiceApiImpl::InitInv(ItemInstances items) { inventory = std::move(items); }
void GameServiceApiImpl::InitVirtualCurrencies(CurrencyAmounts vCur) { virtualCurrency = std::move(vCur); }
void GameServiceApiImpl::InitStatistics(std::shared_ptr<PlayStatistics> stats) { statistics = std::move(stats); }
void GameServiceApiImpl::InitPlayerStats(std::shared_ptr<PlayerProfileModel> stats) {
  playerProfile = std::move(stats);
}
void GameServiceApiImpl::InitSpecialGifts(std::vector<SpecialGift> gifts) { allSpecialGifts = std::move(gifts); }

void GameServiceApiImpl::InitCurrencyDetails(std::vector<GeneralItemDetails> curInfo) {
  currencyDetails = std::move(curInfo);
}

void GameServiceApiImpl::InitDropTableDetails(std::vector<GeneralItemDetails> generalDetails) {
  dropTableDetails = std::move(generalDetails);
}

void GameServiceApiImpl::InitAllPlayerLevels(std::vector<PlayerLevel> allLevels) {
  // Logged first, since the move below leaves allLevels without guaranteed contents.
  GameManager::Log("{}", ToJsonText(allLevels));
  allPlayerLevels = std::move(allLevels);
}

const CatalogItems& GameServiceApiImpl::Catalog() const { return Seeded(catalogItems, "Please Login first!"); }
PlayStatistics& GameServiceApiImpl::Statistics() const { return Seeded(statistics); }
MissionsResult& GameServiceApiImpl::Missions() const { return Seeded(missionsTrimmed); }

const std::vector<PlayerLevel>& GameServiceApiImpl::GetAllPlayerLevels() const { return Seeded(allPlayerLevels); }
const std::vector<GeneralItemDetails>& GameServiceApiImpl::GetDropTableDetails() const {
  return Seeded(dropTableDetails);
}
const std::vector<GeneralItemDetails>& GameServiceApiImpl::GetCurrencyDetails() const {
  return Seeded(currencyDetails);
}

std::shared_ptr<PlayStatistics> GameServiceApiImpl::GetStatistics() const {
  // Called only for its throw, so a caller never receives a null pointer.
  Seeded(statistics);
  return statistics;
}

int GameServiceApiImpl::GetActualPlayerLevel() const { return Statistics().Level; }

// Matches by the Level field, not by position: with levels 1 to 3 in the table, a player at 5 gets
// null. The pointer leads into allPlayerLevels and must not be kept past another
// InitAllPlayerLevels.
const PlayerLevel* GameServiceApiImpl::GetPlayerLevel() const {
  const auto& levels = GetAllPlayerLevels();
  const auto found = std::ranges::find(levels, GetActualPlayerLevel(), &PlayerLevel::Level);
  return found == levels.end() ? nullptr : &*found;
}

// This and GetPlayerProfile return the pointer unchecked, so it can be null; GetPlayerName throws
// instead.
std::shared_ptr<UserAccountInfo> GameServiceApiImpl::GetUserAccountInfo() const { return accountInfo; }
std::shared_ptr<PlayerProfileModel> GameServiceApiImpl::GetPlayerProfile() const { return playerProfile; }
std::string GameServiceApiImpl::GetPlayerName() const { return Seeded(playerProfile).DisplayName; }

bool GameServiceApiImpl::PlayerNameAlreadyChanged() const {
  const UserDataRecord* changes = userData.Find("ProfileNameChanged");
  // A missing record counts as unchanged, as does "0"; "1" counts as changed. std::stoi throws on
  // text that does not start with a number.
  return changes && std::stoi(changes->Value) > 0;
}

std::optional<std::string> GameServiceApiImpl::GetUserData(std::string_view key) const {
  // A key in both maps is answered from userData. An empty value still counts as found; only a key
  // in neither map gives nullopt.
  const UserDataRecord* record = userData.contains(key) ? userData.Find(key) : userReadOnlyData.Find(key);
  return record ? std::optional(record->Value) : std::nullopt;
}

// The name, the country and the user data live in the player's own data, and the facade scores the matches. So there
// is nothing for a local backend to do in the rest of this file.

void GameServiceApiImpl::UpdatePlayerName(std::string_view, SuccessCallback successCallback, ErrorCallback) {
  RunIfSet(successCallback);
}

void GameServiceApiImpl::ChangeUserCountry(std::string_view, SuccessCallback successCallback, ErrorCallback) {
  RunIfSet(successCallback);
}

// Neither callback runs in these four, so no caller may wait for one.
void GameServiceApiImpl::GetUserCountry(ResultCallback<std::string>, ErrorCallback) {}
void GameServiceApiImpl::SetUserData(std::string_view, Json, ResultCallback<UpdateUserDataResult>, ErrorCallback) {}
void GameServiceApiImpl::GetUserData(std::string_view, ResultCallback<Json>, ErrorCallback) {}
void GameServiceApiImpl::MatchFinished(const MatchFinishRequest&, ResultCallback<MatchFinishResult>, ErrorCallback) {}

}  // namespace driftshot
