/*
 * Picks out one period's missions; the new list shares the mission objects with the given one.
 */
#include "data/missions/Mission.hpp"

namespace driftshot {

MissionList MissionsOfScope(const MissionList& missions, TimeScope scope) {
  MissionList found = missions;
  std::erase_if(found, [scope](const auto& mission) { return mission->Scope != scope; });
  return found;
}

}  // namespace driftshot
