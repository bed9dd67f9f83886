/*
 * Saves the player's data as JSON text inside an object stream, and merges it back into the game
 * manager's shared player object.
 */
#include "core/tools/PersistableSO.hpp"

#include <filesystem>
#include "core/GameManager.hpp"
#include "core/tools/Files.hpp"
#include "core/tools/ImageDownload.hpp"
#include "core/tools/ObjectStream.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {

std::string PersistableSO::FilePath() const { return GameTools::PersistantDataPath() + persisterName + "_0.pso"; }

void PersistableSO::SaveData() const { WriteWholeFile(FilePath(), WriteObjectStream(ToJsonText(*m_ObjectsToPersist))); }

void PersistableSO::LoadData() {
  m_ObjectsToPersist = GameManager::Instance().Player;
  if (!std::filesystem::exists(FilePath())) return;

  PlayerDataSO loaded = *m_ObjectsToPersist;
  // The parsed text is a view into the file's bytes, a temporary that lasts only until this
  // statement ends.
  MergeJson(Json::Parse(ReadObjectStream(ReadWholeFile(FilePath()))), loaded);
  *m_ObjectsToPersist = std::move(loaded);
}

}  // namespace driftshot
