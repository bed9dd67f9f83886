/*
 * Works out which cells the pieces of a raft take and where its crew can stand. Everything rests
 * on the column-by-column numbering: the next cell up is +1, the next column is +rows, and the
 * list of cells must be as long as the grid.
 */
#include "data/player/RaftBuild.hpp"

namespace driftshot {
namespace {

/// The deck cell of each member of a new crew, by material.
constexpr std::array kStarterCells{std::array{0, 3, 9}, std::array{0, 3, 6}, std::array{0, 3, 6}};

/// For each cell, the shape of the piece that covers it, or null.
std::vector<const PieceShape*> ShapesCovering(const RaftBuild& build) {
  std::vector<const PieceShape*> shapes(build.cells.size());
  for (int base = 0; base < std::ssize(build.cells); ++base) {
    if (build.cells[base].occupant != RaftBuild::Occupant::Piece) continue;
    for (const int cell : build.CellsCoveredBy(base)) shapes[cell] = &kPieceShapes.at(build.cells[base].id);
  }
  return shapes;
}

}  // namespace

RaftBuild RaftBuild::Bare(int material, int size) {
  return {material, size, std::vector<Cell>(kHullGrids.at(size).CellCount())};
}

RaftBuild RaftBuild::Starter(int material) {
  RaftBuild build = Bare(material, 0);
  for (int id = 0; id < kRaftCrewSize; ++id) build.cells[kStarterCells.at(material)[id]] = {Occupant::Crew, id};
  return build;
}

// On the 4 by 3 hull, an L based in cell 4 takes 4, 5 and 8. Based in 5 it would pass the top row,
// and in 10 the last column, so both give none.
std::vector<int> RaftBuild::CellsCoveredBy(int cell) const {
  const PieceShape& shape = kPieceShapes.at(cells.at(cell).id);
  const auto [columns, rows] = Grid();
  if (!shape.isTall) return {cell};
  if (cell % rows == rows - 1) return {};
  if (!shape.hasOverhang) return {cell, cell + 1};
  if (cell / rows == columns - 1) return {};
  return {cell, cell + 1, cell + 1 + rows};
}

int RaftBuild::Power() const {
  int power = 0;
  for (const Cell& cell : cells) {
    if (cell.occupant == Occupant::Piece) power += kPieceShapes.at(cell.id).power;
  }
  return power;
}

std::vector<int> RaftBuild::CrewOrder() const {
  std::vector<int> ids;
  for (const Cell& cell : cells) {
    if (cell.occupant == Occupant::Crew) ids.push_back(cell.id);
  }
  return ids;
}

// With only an L in cell 0 of the small hull, cells 0, 1 and 4 are taken, and the crew lands in 2,
// 3 and 5.
void RaftBuild::RedeployCrew() {
  const std::vector<const PieceShape*> shapes = ShapesCovering(*this);
  int nextId = 0;
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    if (shapes[cell]) continue;
    // The bottom row is tested first, so cell - 1 is never read for cell 0.
    const bool isSupported = cell % Grid().rows == 0 || (shapes[cell - 1] && shapes[cell - 1]->hasFlatTop);
    cells[cell] = isSupported && nextId < kRaftCrewSize ? Cell{Occupant::Crew, nextId++} : Cell{};
  }
}

}  // namespace driftshot
