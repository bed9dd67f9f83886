/*
 * Describes a game server reply as a JSON envelope that holds either a result or an error text
 * with a numeric code. Whether `Error` is set decides which of the two counts, so callers have to
 * look at it before they use `Result` or ask for a `GameServiceError`.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "data/facade/ServiceRecords.hpp"
#include "engine/base/EnumNames.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// Why the game server refused a call. These travel by number.
enum class ServerErrorCode {
  // The numbers follow from the order, starting at 0: `PlayerNotFound` is 2 and `GiftNotFound` is
  // 37. Inserting, removing or moving an entry would change the meaning of every code after it.
  Unknown,
  TitleIdNotFound,
  PlayerNotFound,
  CannotCreateAnotherGroupAlreadyHaveOne,
  NameRequired,
  GroupNameExists,
  BadWordInName,
  BadWordInDescription,
  BadWordInMessage,
  ContentModeratorNotWorks,
  NotAdminOfGroup,
  NameExists,
  NotJoinedToAnyGroup,
  GroupNotFound,
  NotHaveAGroup,
  BadParameterFormatting,
  GroupAlreadyFilled,
  ParameterNotFound,
  MemberNotFound,
  OnlyXpIsDonatable,
  GameServiceApiCallFailed,
  OnlyAdminCanBuyBoosterUsingSilvers,
  OnlyHcToBuyBoostersByNonAdmin,
  CatalogItemNotFound,
  NotEnoughXp,
  NotEnoughHc,
  NoMoreBoosterInADay,
  ItemNotFondInInventory,
  NotEnoughRemainingUses,
  OnlyAdminCanUpgradeClanUsingSilvers,
  OnlyHcToUpgradeClanByNonAdmin,
  NextLevelNotAvailable,
  NoInprogressBoss,
  IPNotFound,
  IPv6NotSupported,
  IPLocationNotFound,
  AlreadyHaveInProgressClanLevelInstance,
  GiftNotFound,
};
// Repeats the enumerators above, so a new or renamed one has to be changed in both places.
ENUM_NAMES(ServerErrorCode, Unknown, TitleIdNotFound, PlayerNotFound, CannotCreateAnotherGroupAlreadyHaveOne,
           NameRequired, GroupNameExists, BadWordInName, BadWordInDescription, BadWordInMessage,
           ContentModeratorNotWorks, NotAdminOfGroup, NameExists, NotJoinedToAnyGroup, GroupNotFound, NotHaveAGroup,
           BadParameterFormatting, GroupAlreadyFilled, ParameterNotFound, MemberNotFound, OnlyXpIsDonatable,
           GameServiceApiCallFailed, OnlyAdminCanBuyBoosterUsingSilvers, OnlyHcToBuyBoostersByNonAdmin,
           CatalogItemNotFound, NotEnoughXp, NotEnoughHc, NoMoreBoosterInADay, ItemNotFondInInventory,
           NotEnoughRemainingUses, OnlyAdminCanUpgradeClanUsingSilvers, OnlyHcToUpgradeClanByNonAdmin,
           NextLevelNotAvailable, NoInprogressBoss, IPNotFound, IPv6NotSupported, IPLocationNotFound,
           AlreadyHaveInProgressClanLevelInstance, GiftNotFound)

/// The envelope of every reply of the game server.
template <class T>
struct ApiResponse {
  /// The error of a failed reply. Throws for one that succeeded.
  GameServiceError CreateGameServiceError() const {
    // Without this check, reading the empty optional below would be undefined behaviour.
    if (!Error) throw std::logic_error("There is no error!");
    return {.ErrorMessage = *Error, .CustomData = ErrorCode};
  }

  // Value-initialised, so `T` needs a default constructor, and a number starts at 0.
  T Result{};
  /// None when the call succeeded.
  std::optional<std::string> Error;
  // `Unknown` is also what a fresh response holds, so the code alone does not tell a failure from
  // a success.
  ServerErrorCode ErrorCode = ServerErrorCode::Unknown;
  JSON_FIELDS(Result, Error, ErrorCode)
};

}  // namespace driftshot
