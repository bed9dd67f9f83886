/*
 * Turns exported player profiles into opponents and writes the enlarged list out as JSON. Each
 * file's text goes through DeserializeInitialUserData, which returns an opponent, returns null
 * after logging an error, or throws if a required part is missing.
 */
#include "data/tables/LocalUsers.hpp"

#include <fstream>
#include <map>

#include <fmt/format.h>

#include "core/tools/GameTools.hpp"
#include "data/tables/ExportedProfile.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {
namespace {

// The result refers into the given file, which must outlive it.
const Json& Required(const Json& file, std::string_view key) {
  if (const Json* member = file.Find(key)) return *member;
  throw JsonError(fmt::format("\"{}\" is missing", key));
}

}  // namespace

std::shared_ptr<UserDataWrapped> LocalUsers::DeserializeInitialUserData(std::string_view fileContent) {
  const Json file = Json::Parse(fileContent);
  if (!file.Find("Profile")) {
    Log::Error("No JSON file assigned.");
    return nullptr;
  }

  const auto profile = FromJson<std::optional<Exported::Profile>>(file["Profile"]);
  // Read before the profile is tested, so a missing RaftPower or RaftData throws even when the
  // Profile is null.
  const int raftPower = Required(file, "RaftPower").AsInt();
  auto userData = FromJson<std::shared_ptr<UserData>>(Required(file, "RaftData"));
  // Only logged: the opponent is still made, with null user data.
  if (!userData) Log::Error("The exported profile has no crew and no raft.");
  if (!profile) {
    Log::Error("Failed to deserialize the Profile section.");
    return nullptr;
  }
  if (!profile->Statistics) throw JsonError("\"Statistics\" is missing");

  return std::make_shared<UserDataWrapped>(UserDataWrapped{profile->DisplayName, profile->PlayerId,
                                                           profile->Statistics->LEVEL, raftPower, std::move(userData)});
}

void LocalUsers::CreateDatabaseFileFromFolder() {
  for (const std::string& text : GameTools::ReadAllFilesFromFolder("/RefactorData/UsersData", ".json")) {
    // Inside the loop, so a bad profile costs only itself and the rest are still added.
    try {
      if (auto opponent = DeserializeInitialUserData(text)) m_Enemies.push_back(std::move(opponent));
    } catch (const JsonError& error) {
      Log::Warning("An exported profile was skipped: {}", error.what());
    }
  }

  // The map sorts by power: powers 20, 10 and 10 log 10 with a count of 2, then 20 with a count of
  // 1.
  std::map<int, int> countByPower;
  for (const auto& opponent : m_Enemies) ++countByPower[opponent->RaftPower];
  for (const auto& [power, count] : countByPower) Log::Info("Score: {0}, Count: {1}", power, count);

  const std::string path = GameTools::DataPath() + "/EnemiesData.json";
  std::ofstream file(path);
  // The flush brings out write errors before the stream is tested; a file that failed to open is
  // caught by the same test.
  file << ToJson(m_Enemies).DumpIndented() << std::flush;
  if (!file) Log::Error("{} could not be written", path);
}

}  // namespace driftshot
