/*
 * Loads the opponents' names from a design table and hands out a random one as a reference into
 * that list.
 */
#include "battle/setup/RandomNamesAI.hpp"

#include "data/tables/DesignTable.hpp"
#include "engine/base/Random.hpp"

namespace driftshot {

std::vector<std::string> RandomNamesAI::LoadNames() {
  return ReadDesignTable<std::vector<std::string>>("Design/OpponentNames");
}

const std::string& RandomNamesAI::GetRandomName() const { return Names.at(Random::Index(Names.size() - 1)); }

}  // namespace driftshot
