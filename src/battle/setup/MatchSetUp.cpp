/*
 * Draws the premade raft of the coming opponent, keeps it in the key-value store as three numbers,
 * and turns it back into a raft build. What is read back is checked against the rafts that exist,
 * so a stale or damaged store still yields a raft. The functions at the end tell from the store
 * and the game's managers which kind of opponent and match is coming.
 */
#include "battle/setup/MatchSetUp.hpp"

#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "core/GameManager.hpp"
#include "data/design/AI_PremadeRafts.hpp"
#include "data/design/TemplateList.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/tables/LocalUsers.hpp"
#include "engine/base/Random.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

/// The rafts of the five matches after the tutorial.
constexpr PremadeChoice kFirstRafts[] = {{0, 0, 15}, {1, 0, 16}, {2, 0, 17}, {0, 0, 3}, {0, 0, 4}};

const std::vector<AI_PremadeRafts::PremadeRaft>& RaftsOfSize(int size) {
  return GameManager::Instance().Templates->PremadeRaftsSO->GetPremadeRaftsBySize(size);
}

// The sign is tested apart from the bound, so a stored -1 is refused and not taken for a huge
// unsigned index.
bool IsBelow(int value, std::size_t bound) { return value >= 0 && std::cmp_less(value, bound); }

}  // namespace

PremadeChoice PremadeChoice::Draw() {
  // Drawn also when a fixed raft replaces it, so that what follows draws alike in every match.
  PremadeChoice choice;
  choice.material = Random::Range(0, kRaftMaterialCount);
  choice.size = Random::Range(0, AiHullSizes(Career::Level()));
  // Needs the size drawn just above, since each size has its own list of rafts.
  choice.index = Random::Index(RaftsOfSize(choice.size).size());
  // Match 1 takes entry 0 and match 5 takes entry 4. With no match finished, or more than five, no
  // entry fits and the draw stands.
  for (int match = 1; match <= std::ssize(kFirstRafts); ++match) {
    if (Rules_EnemyRaft(match)) return kFirstRafts[match - 1];
  }
  return choice;
}

PremadeChoice PremadeChoice::Stored() {
  const KeyValueStore& store = Service<KeyValueStore>();
  const PremadeChoice choice{store.GetInt(MatchKeys::kRaftMaterial), store.GetInt(MatchKeys::kRaftSize),
                             store.GetInt(MatchKeys::kRaftBuildIndex)};
  // The size must pass before its list of rafts is asked for, which the short-circuit order
  // ensures.
  const bool exists = IsBelow(choice.material, kRaftMaterialCount) && IsBelow(choice.size, kHullGrids.size()) &&
                      IsBelow(choice.index, RaftsOfSize(choice.size).size());
  return exists ? choice : PremadeChoice{};
}

void PremadeChoice::Store() const {
  KeyValueStore& store = Service<KeyValueStore>();
  store.SetInt(MatchKeys::kRaftMaterial, material);
  store.SetInt(MatchKeys::kRaftSize, size);
  store.SetInt(MatchKeys::kRaftBuildIndex, index);
}

RaftBuild PremadeChoice::Build() const {
  const AI_PremadeRafts::PremadeRaft& raft = RaftsOfSize(size).at(index);
  RaftBuild build = RaftBuild::Bare(material, size);
  for (std::size_t cell = 0; cell < build.cells.size(); ++cell) {
    // A piece wins over a crew member listed for the same cell. A cell empty in both lists stays
    // as the bare hull has it.
    if (const int piece = raft.slotsItemID.at(cell); piece != AI_PremadeRafts::kEmpty) {
      build.cells[cell] = {RaftBuild::Occupant::Piece, piece};
    } else if (const int member = raft.slotsCrewID.at(cell); member != AI_PremadeRafts::kEmpty) {
      build.cells[cell] = {RaftBuild::Occupant::Crew, member};
    }
  }
  return build;
}

bool Rules_EnemyRaft(int index) { return Career::FinishedMatches() == index; }

bool ConfirmStoredOpponent() {
  KeyValueStore& store = Service<KeyValueStore>();
  const int type = store.GetInt(MatchKeys::kEnemyType);
  if (type == 0) return false;
  const auto& profile = GameManager::Instance().RealEnemyData;
  // A type other than 0 or 1 falls through to the reset as well, just like a 1 whose profile or
  // user data is absent. After that the type is 0, so the next call returns early and leaves the
  // keys alone.
  if (type == 1 && profile && profile->UserData) return true;

  store.SetInt(MatchKeys::kEnemyType, 0);
  PremadeChoice{}.Store();
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) store.SetInt(MatchKeys::SkinIndex(crewId), 0);
  return false;
}

bool IsBossModeStored() {
  return Service<KeyValueStore>().GetString(MatchKeys::kMode) == EnumName(MatchType::BossMatch);
}

bool IsBossMatch() { return TeamBuildManager::Instance().CurrentMatchType == MatchType::BossMatch; }

}  // namespace driftshot
