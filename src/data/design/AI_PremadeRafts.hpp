#pragma once

#include <string>
#include <vector>

namespace driftshot {

/// The rafts of the tutorial and of the first opponents. The battle chooses their material.
struct AI_PremadeRafts {
  /// Marks a cell where no piece has its base, or where nobody stands.
  static constexpr int kEmpty = -1;

  /// Both lists have one entry for each cell: column by column, bottom first.
  struct PremadeRaft {
    std::string name = "PREMADE RAFTS";
    std::vector<int> slotsItemID;
    std::vector<int> slotsCrewID;
  };

  /// The rafts that the game ships with.
  static AI_PremadeRafts Load();

  /// The rafts for the small hull (0), the middle one (1) or else the large one.
  const std::vector<PremadeRaft>& GetPremadeRaftsBySize(int size) const;

  std::vector<PremadeRaft> PremadeRafts_4x3;
  std::vector<PremadeRaft> PremadeRafts_5x3;
  std::vector<PremadeRaft> PremadeRafts_6x4;
};

}  // namespace driftshot
