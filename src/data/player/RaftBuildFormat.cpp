/*
 * Turns raft builds into numbers under text keys and back. Reading goes through BuildReader, which
 * replaces each bad value with a harmless one, carries on, and gives up the whole build at the end
 * if anything was wrong. Writing puts down hull and occupants first, then the stickers; a starter
 * build leaves the stickers out. Both directions take their key texts from RaftBuildKeys, so a
 * changed text would leave stored builds unreadable.
 */
#include "data/player/RaftBuildFormat.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace driftshot {
namespace {

using Occupant = RaftBuild::Occupant;

/// The stored kinds of occupant, which are those of the builder's drag objects.
constexpr int kPieceKind = 0;
constexpr int kCrewKind = 3;

/// A starter build has always been stored with this many cells, though its hull has only 12.
constexpr int kStoredStarterCells = 15;

/// Stickers are only checked for a sane number: one that names no template is shown as the first.
constexpr int kStickerIdLimit = 1 << 16;

/// Whether every piece lies within the grid, and no cell is taken twice.
bool EverythingFits(const RaftBuild& build) {
  // Counts how many occupants claim each cell. A tall box in cell 0 and a crew member in cell 1
  // make two claims on cell 1, so the build is refused.
  std::vector<int> takers(build.cells.size());
  for (int base = 0; base < std::ssize(build.cells); ++base) {
    const Occupant occupant = build.cells[base].occupant;
    if (occupant == Occupant::None) continue;
    const std::vector<int> taken = occupant == Occupant::Piece ? build.CellsCoveredBy(base) : std::vector{base};
    if (taken.empty()) return false;
    for (const int cell : taken) ++takers[cell];
  }
  return std::ranges::max(takers) <= 1;
}

/// Reads one build, remembering whether anything was missing or out of range.
class BuildReader {
 public:
  BuildReader(const RaftDataMap& data, int material) : m_Data(data), m_Keys{material} {}

  std::optional<RaftBuild> Read() {
    const int material = Below(kRaftMaterialCount, m_Keys.Material());
    // The material is stored twice, and both copies must match the number in the keys. A material
    // outside the range therefore always fails here.
    Require(material == m_Keys.build && Below(kRaftMaterialCount, m_Keys.Index()) == material);
    RaftBuild build = RaftBuild::Bare(material, Below(kHullGrids.size(), m_Keys.Size()));
    for (int cell = 0; cell < std::ssize(build.cells); ++cell) build.cells[cell] = ReadCell(cell);
    // By now every id and size is in range, even in a bad build, so the table lookups behind this
    // check cannot throw.
    Require(EverythingFits(build));
    const std::vector<int> crew = build.CrewOrder();
    for (const int id : crew) Require(std::ranges::count(crew, id) == 1);
    return m_IsSound ? std::optional(std::move(build)) : std::nullopt;
  }

 private:
  RaftBuild::Cell ReadCell(int cell) {
    // An empty cell needs only its state key; its type and id are not looked at.
    if (!Flag(m_Keys.SlotState(cell))) return {};
    const int kind = Below(kCrewKind + 1, m_Keys.SlotType(cell));
    // Crew return before any sticker key is read. That is why a starter build, which holds only
    // crew and is stored without those keys, still reads as sound.
    if (kind == kCrewKind) return {Occupant::Crew, Below(kRaftCrewSize, m_Keys.SlotTypeID(cell))};
    // The range check lets 0 to 3 through, so kinds 1 and 2 have to be refused here.
    Require(kind == kPieceKind);
    return {Occupant::Piece,
            Below(kPieceShapes.size(), m_Keys.SlotTypeID(cell)),
            {ReadSticker(cell, 0), ReadSticker(cell, 1)}};
  }

  std::optional<RaftBuild::Sticker> ReadSticker(int cell, int side) {
    if (!Flag(m_Keys.StickerState(cell, side))) return std::nullopt;
    return RaftBuild::Sticker{Below(kStickerIdLimit, m_Keys.StickerID(cell, side)), Number(m_Keys.StickerX(cell, side)),
                              Number(m_Keys.StickerY(cell, side))};
  }

  float Number(const std::string& key) {
    const auto found = m_Data.find(key);
    return Require(found != m_Data.end()) ? found->second : 0.f;
  }

  /// A whole number from 0 up to, but not including, `limit`.
  int Below(int limit, const std::string& key) {
    // Fractions are cut off before the range check, so 2.9 counts as 2. A NaN fails both
    // comparisons and is refused.
    const float number = std::trunc(Number(key));
    return Require(number >= 0.f && number < limit) ? static_cast<int>(number) : 0;
  }

  // Anything that does not cut down to 0 or 1 counts as unset and spoils the build.
  bool Flag(const std::string& key) { return Below(2, key) == 1; }

  // One failure marks the build for good; later successes do not clear it. The result lets the
  // caller pick a fallback value.
  bool Require(bool condition) {
    m_IsSound &= condition;
    return condition;
  }

  // Held by reference, so the map must outlive the reader.
  const RaftDataMap& m_Data;
  RaftBuildKeys m_Keys;
  bool m_IsSound = true;
};

void WriteHullAndOccupants(RaftDataMap& data, const RaftBuild& build) {
  const RaftBuildKeys keys{build.material};
  data[keys.Index()] = build.material;
  data[keys.Material()] = build.material;
  data[keys.Size()] = build.size;
  for (int cell = 0; cell < std::ssize(build.cells); ++cell) {
    const Occupant occupant = build.cells[cell].occupant;
    data[keys.SlotState(cell)] = occupant != Occupant::None;
    // An empty cell is stored with the piece kind and id 0, the same as a box, so only its slot
    // state tells them apart.
    data[keys.SlotType(cell)] = occupant == Occupant::Crew ? kCrewKind : kPieceKind;
    data[keys.SlotTypeID(cell)] = occupant == Occupant::None ? 0 : build.cells[cell].id;
  }
}

std::string CellKey(int build, std::string_view name, int cell) {
  return fmt::format("Raft_Build_{}{}{}", build, name, cell);
}

// The side comes before the cell in the text, unlike in the parameters: build 1, cell 4, side 0
// gives "Raft_Build_1_StickerX_0_4".
std::string StickerKey(int build, std::string_view name, int cell, int side) {
  return fmt::format("Raft_Build_{}{}{}_{}", build, name, side, cell);
}

}  // namespace

std::string RaftBuildKeys::Index() const { return fmt::format("Raft_Build_Index_{}", build); }
std::string RaftBuildKeys::Material() const { return fmt::format("Raft_Build_{}_Material", build); }
std::string RaftBuildKeys::Size() const { return fmt::format("Raft_Build_{}_Size", build); }
std::string RaftBuildKeys::SlotState(int cell) const { return CellKey(build, "_SlotState_", cell); }
std::string RaftBuildKeys::SlotType(int cell) const { return CellKey(build, "_SlotType_", cell); }
std::string RaftBuildKeys::SlotTypeID(int cell) const { return CellKey(build, "_SlotTypeID_", cell); }
std::string RaftBuildKeys::StickerState(int cell, int side) const {
  return StickerKey(build, "_StickerState_", cell, side);
}
std::string RaftBuildKeys::StickerID(int cell, int side) const { return StickerKey(build, "_StickerID_", cell, side); }
std::string RaftBuildKeys::StickerX(int cell, int side) const { return StickerKey(build, "_StickerX_", cell, side); }
std::string RaftBuildKeys::StickerY(int cell, int side) const { return StickerKey(build, "_StickerY_", cell, side); }

std::optional<RaftBuild> ReadRaftBuild(const RaftDataMap& data, int material) {
  return BuildReader(data, material).Read();
}

RaftBuild BuildOrStarter(const RaftDataMap& data, int material) {
  // The starter tables throw for an unknown material, so it is clamped first: 7 becomes 2 and -1
  // becomes 0.
  return ReadRaftBuild(data, material).value_or(RaftBuild::Starter(std::clamp(material, 0, kRaftMaterialCount - 1)));
}

void WriteRaftBuild(RaftDataMap& data, const RaftBuild& build) {
  WriteHullAndOccupants(data, build);
  const RaftBuildKeys keys{build.material};
  for (int cell = 0; cell < std::ssize(build.cells); ++cell) {
    for (const int side : {0, 1}) {
      const std::optional<RaftBuild::Sticker>& sticker = build.cells[cell].stickers[side];
      // A missing sticker is written as zeros rather than skipped, which overwrites one that was
      // there before and gives the reader the state key it requires for pieces.
      const auto [id, x, y] = sticker.value_or(RaftBuild::Sticker{});
      data[keys.StickerState(cell, side)] = sticker.has_value();
      data[keys.StickerID(cell, side)] = id;
      data[keys.StickerX(cell, side)] = x;
      data[keys.StickerY(cell, side)] = y;
    }
  }
}

void WriteStarterRaftBuild(RaftDataMap& data, int material) {
  RaftBuild build = RaftBuild::Starter(material);
  // The three added cells are empty. A reader takes the cell count from the stored size, so it
  // stops after cell 11.
  build.cells.resize(kStoredStarterCells);
  WriteHullAndOccupants(data, build);
}

int RaftPowerOf(const UserData& userData) {
  const std::optional<RaftBuild> build = ReadRaftBuild(userData.RaftData, userData.CurrentRaftType);
  return build ? build->Power() : 0;
}

}  // namespace driftshot
