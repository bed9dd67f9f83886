/*
 * Chooses the skin and weapon of each opposing crew member, from a stored captain if there is one
 * and otherwise from the lobby's draw or at random.
 */
#include "crew/Opponent.hpp"

#include <array>

#include <fmt/core.h>

#include "battle/Career.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "core/GameManager.hpp"
#include "crew/CrewSkins.hpp"
#include "data/player/UserData.hpp"
#include "data/tables/LocalUsers.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

constexpr std::array kWeaponFamilies = {"WEAPON_SKIN_TENNIS_", "WEAPON_SKIN_ACID_", "WEAPON_SKIN_FIREBALL_"};
constexpr int kSkinsDrawnPerFamily = 6;
constexpr const char* kPlainestWeapon = "WEAPON_SKIN_TENNIS_0";
constexpr int kLastGentleMatch = 5;

// Both the captain's data and a nonzero enemy type are needed; null means a made-up opponent. The
// captain keeps ownership, so the pointer should not be held on to.
const UserData* StoredOpponent() {
  const auto& captain = GameManager::Instance().RealEnemyData;
  return captain && Service<KeyValueStore>().GetInt(MatchKeys::kEnemyType) != 0 ? captain->UserData.get() : nullptr;
}

}  // namespace

std::string OpponentSkin(int crewId) {
  if (const UserData* stored = StoredOpponent()) return stored->EquipedCharSkins.at(crewId);
  const auto skins = CrewSkinIds();
  const int index = Service<KeyValueStore>().GetInt(MatchKeys::SkinIndex(crewId));
  // The stored place may lie outside the present list of skins, and then the id is empty.
  return index >= 0 && index < std::ssize(skins) ? skins[index] : std::string();
}

std::string OpponentWeapon(int crewId) {
  // This comes before the stored captain, so even a real one carries the plainest weapon up to and
  // including the fifth finished match.
  if (Career::FinishedMatches() <= kLastGentleMatch) return kPlainestWeapon;
  if (const UserData* stored = StoredOpponent()) return stored->EquipedWeapons.at(crewId);
  // Each call draws afresh, so a caller that needs the same weapon again must keep the result.
  const char* family = kWeaponFamilies[Random::Index(kWeaponFamilies.size())];
  return fmt::format("{}{}", family, Random::Range(0, kSkinsDrawnPerFamily));
}

}  // namespace driftshot
