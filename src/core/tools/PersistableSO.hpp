#pragma once

#include <memory>
#include <string>
#include "engine/scene/Component.hpp"

namespace driftshot {

class PlayerDataSO;

/// Keeps a snapshot of the player's data in a file of its own, apart from the game's saves.
class PersistableSO : public Component {
 public:
  void SaveData() const;
  /// Overwrites the fields that the file names, if there is a file. A damaged one throws, and changes nothing.
  void LoadData();

  /// The start of the file's name.
  std::string persisterName;
  std::shared_ptr<PlayerDataSO> m_ObjectsToPersist;

 private:
  std::string FilePath() const;
};

}  // namespace driftshot
