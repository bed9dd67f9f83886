#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/catalog/ItemInstance.hpp"
#include "data/rewards/Reward.hpp"

namespace driftshot {

namespace Models {

/// One world of the map, as opposed to the engine's world of objects.
struct World {
  /// Its place in the ring of worlds, from 1.
  int Stage = 0;
  std::string Name;
  int RequiredWin = 0;
  int AcquiredWin = 0;
  /// The catalog item that finishing it grants.
  std::string RewardItem;
  std::vector<std::shared_ptr<BaseReward>> Rewards;
  ItemInstances Grants;
  JSON_FIELDS(Stage, Name, RequiredWin, AcquiredWin, RewardItem)
};

}  // namespace Models

/// The worlds, and how far the player has come in them.
struct WorldMapInfo {
  /// The first world whose stage is the current one, or null.
  Models::World* CurrentWorld() {
    for (Models::World& world : Worlds) {
      if (world.Stage == CurrentStage) return &world;
    }
    return nullptr;
  }

  int TotalWins = 0;
  int ModuledWins = 0;
  bool NewStage = false;
  int CurrentStage = 0;
  std::vector<Models::World> Worlds;
  JSON_FIELDS(TotalWins, ModuledWins, NewStage, CurrentStage, Worlds)
};

/// A world that is reached by score instead of by wins.
struct WorldData {
  int Stage = 0;
  std::string Name;
  int RequiredScore = 0;
  std::vector<std::string> RewardItems;
  std::vector<Reward> Rewards;
  JSON_FIELDS(Stage, Name, RequiredScore, RewardItems, Rewards)
};

}  // namespace driftshot
