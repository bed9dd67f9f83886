/*
 * Keeps settings and progress in a map in memory and saves them in batches. Set and the deletions
 * alter the map and note the key; Commit, run by the frame loop's Finish phase, hands the noted
 * keys and the map to the SaveFolder. The notes are dropped only once that succeeds, so a failed
 * write is tried again.
 */
#include "engine/storage/KeyValueStore.hpp"

#include <utility>

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/storage/SaveFolder.hpp"

namespace driftshot {

std::string DamagedKey(std::string_view key) { return fmt::format("{}.damaged", key); }

KeyValueStore::KeyValueStore() { Service<FrameLoop>().On(Phase::Finish).Add(this, &KeyValueStore::Commit); }

KeyValueStore::~KeyValueStore() { Commit(); }

void KeyValueStore::Close() {
  // Has to precede the reset, because it writes through m_Saves. The values stay readable
  // afterwards.
  Commit();
  m_Saves.reset();
  m_ChangedKeys.clear();
}

void KeyValueStore::Open(const std::filesystem::path& folder) {
  Close();
  m_DamagedKeys.clear();
  // The player is told one thing, which names the folder; the system's own words would only add noise.
  try {
    m_Saves = std::make_unique<SaveFolder>(folder, m_Values, m_DamagedKeys);
  } catch (const FolderLock::Held&) {
    throw std::runtime_error(fmt::format("The game is already running with the progress in {}.", folder.string()));
  } catch (const SaveFile::Locked&) {
    throw std::runtime_error(fmt::format(
        "Progress cannot be saved, because another program is using the save files in {}.", folder.string()));
  } catch (const std::runtime_error&) {
    throw std::runtime_error(
        fmt::format("Progress cannot be saved, because the folder {} cannot be written to.", folder.string()));
  }
  m_Folder = folder;
}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
  const auto found = m_Values.find(key);
  return found == m_Values.end() ? nullptr : &found->second;
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  // get_if answers null for a null pointer too, so a missing key and another kind share one path.
  // Nothing is converted: GetInt on a stored float gives the fallback.
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
  // An equal value of the same kind causes no write; replacing int 1 with float 1 does.
  if (const StoredValue* old = Find(key); old && *old == value) return;
  m_Values.insert_or_assign(std::string(key), std::move(value));
  m_ChangedKeys.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  // The key is noted although its value is gone: SaveFile::Write deletes the row of a noted key
  // that it finds no value for.
  if (m_Values.erase(std::string(key)) > 0) m_ChangedKeys.emplace(key);
}

void KeyValueStore::DeleteAll() {
  // Must run before the clear, which would leave no keys to note.
  for (const auto& [key, value] : m_Values) m_ChangedKeys.insert(key);
  m_Values.clear();
}

bool KeyValueStore::Commit() {
  if (m_ChangedKeys.empty()) return true;
  try {
    // Only keys are noted, so a key set twice in a frame is written once, with its last value.
    if (m_Saves) m_Saves->Write(m_ChangedKeys, m_Values);
  } catch (const SaveFile::Locked& error) {
    return Fail(error, true);
  } catch (const std::runtime_error& error) {
    return Fail(error, false);
  }
  if (std::exchange(m_IsFailing, false)) Log::Info("Progress is being saved again");
  m_IsLocked = false;
  m_ChangedKeys.clear();
  return true;
}

bool KeyValueStore::Fail(const std::exception& error, bool isLocked) {
  // The exchange yields the former state, so a run of failures logs only its first.
  if (!std::exchange(m_IsFailing, true)) Log::Warning("Progress could not be saved ({}); trying again", error.what());
  m_IsLocked = isLocked;
  return false;
}

}  // namespace driftshot
