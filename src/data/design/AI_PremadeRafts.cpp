/*
 * Turns the drawings in the design table into premade rafts, grouped by hull size. Each drawing is
 * parsed into cells, which are then split into a list of pieces and a list of crew.
 */
#include "data/design/AI_PremadeRafts.hpp"

#include "data/design/RaftDrawing.hpp"
#include "data/tables/DesignTable.hpp"

namespace driftshot {
namespace {

AI_PremadeRafts::PremadeRaft ReadRaft(const Json& entry) {
  AI_PremadeRafts::PremadeRaft raft{entry["Name"].AsString()};
  const RaftBuild build = ReadRaftDrawing(FromJson<std::vector<std::string>>(entry["Drawing"]), 0);
  // Each cell adds one entry to both lists, so an index means the same cell in either. A crew
  // member with id 2 gives -1 among the pieces and 2 among the crew.
  for (const RaftBuild::Cell& cell : build.cells) {
    raft.slotsItemID.push_back(cell.occupant == RaftBuild::Occupant::Piece ? cell.id : AI_PremadeRafts::kEmpty);
    raft.slotsCrewID.push_back(cell.occupant == RaftBuild::Occupant::Crew ? cell.id : AI_PremadeRafts::kEmpty);
  }
  return raft;
}

std::vector<AI_PremadeRafts::PremadeRaft> ReadRafts(const Json& entries) {
  std::vector<AI_PremadeRafts::PremadeRaft> rafts;
  for (const Json& entry : entries.Items()) rafts.push_back(ReadRaft(entry));
  return rafts;
}

}  // namespace

AI_PremadeRafts AI_PremadeRafts::Load() {
  const Json table = ReadDesignTable("Design/PremadeRafts");
  // The values fill the members by position, so their order must follow the declaration: 4x3, 5x3,
  // 6x4.
  return {ReadRafts(table["PremadeRafts_4x3"]), ReadRafts(table["PremadeRafts_5x3"]),
          ReadRafts(table["PremadeRafts_6x4"])};
}

const std::vector<AI_PremadeRafts::PremadeRaft>& AI_PremadeRafts::GetPremadeRaftsBySize(int size) const {
  switch (size) {
    case 0: return PremadeRafts_4x3;
    case 1: return PremadeRafts_5x3;
    default: return PremadeRafts_6x4;
  }
}

}  // namespace driftshot
