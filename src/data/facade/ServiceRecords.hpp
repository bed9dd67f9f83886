#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.hpp"

// The small records that the game services answer with.
namespace driftshot {

/// What an error callback is told.
struct GameServiceError {
  std::string GenerateErrorReport() const { return "GenerateErrorReport"; }

  std::string Error;
  std::string ErrorMessage;
  OrderedMap<std::string, std::vector<std::string>> ErrorDetails;
  /// For an error that the game server reported, its `ServerErrorCode`.
  std::any CustomData;
};

struct UserAccountInfo {};

struct PlayerProfileModel {
  std::string CountryCode;
  std::string DisplayName;
};

struct UpdateUserDataResult {};

struct UserDataRecord {
  std::string Value;
};

struct GetUserDataRequest {
  std::string Value;
};

struct GetUserDataResult {
  OrderedMap<std::string, UserDataRecord> Data;
};

struct PurchaseItemResult {};

}  // namespace driftshot
