/*
 * Loads the economy table and names the level of a score.
 */
#include "data/design/BasicEconomy.hpp"

#include "data/tables/DesignTable.hpp"

namespace driftshot {

BasicEconomy BasicEconomy::Load() { return ReadDesignTable<BasicEconomy>("Design/Economy"); }

std::string BasicEconomy::ReturnPlayerLvl(int score) const {
  for (const PlayerLvl& level : PlayerLvls) {
    if (level.MinScore <= score && score < level.MaxScore) return level.LvlName;
  }
  // Used when no level's range holds the score, or when there are no levels.
  return "Chicken";
}

}  // namespace driftshot
