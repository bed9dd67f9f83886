#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/UserData.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// One opponent.
struct UserDataWrapped {
  std::string DisplayName;
  std::string Id;
  int Level = 0;
  int RaftPower = 0;
  /// The crew and the raft. Every opponent of the shipped table has one.
  std::shared_ptr<driftshot::UserData> UserData;
  JSON_FIELDS(DisplayName, Id, Level, RaftPower, UserData)
};

/// The opponents that the player meets once the first matches are over.
class LocalUsers {
 public:
  /// Reads the table that the game ships with.
  LocalUsers();
  explicit LocalUsers(std::vector<std::shared_ptr<UserDataWrapped>> enemies) : m_Enemies(std::move(enemies)) {}

  /// An opponent drawn at random; none if the table is empty.
  std::shared_ptr<UserDataWrapped> Data_Enemy() const;

  /// The player has no record here.
  static std::shared_ptr<UserDataWrapped> Data_Player() { return nullptr; }

  const std::vector<std::shared_ptr<UserDataWrapped>>& Enemies() const { return m_Enemies; }

  /// A developer's tool: adds every exported profile in the data folder, and writes the whole list as a new table.
  void CreateDatabaseFileFromFolder();

  /// The opponent in an exported profile, or none. Throws `JsonError` if part of the file is missing.
  static std::shared_ptr<UserDataWrapped> DeserializeInitialUserData(std::string_view fileContent);

 private:
  std::vector<std::shared_ptr<UserDataWrapped>> m_Enemies;
};

}  // namespace driftshot
