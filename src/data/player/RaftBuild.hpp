#pragma once

#include <array>
#include <optional>
#include <vector>

// A raft as plain values, with the rules that need no scene.
namespace driftshot {

/// Plastic, wood and metal. The player has one build of each, numbered by its material.
inline constexpr int kRaftMaterialCount = 3;
inline constexpr int kRaftCrewSize = 3;

/// The grid of a hull. Its cells are numbered column by column, bottom cell first.
struct HullGrid {
  constexpr int CellCount() const { return columns * rows; }

  int columns;
  int rows;
};

/// By size index.
inline constexpr std::array kHullGrids{HullGrid{4, 3}, HullGrid{5, 3}, HullGrid{6, 4}};

struct PieceShape {
  /// It also takes the cell above its base.
  bool isTall = false;
  /// It also takes the cell to the right of that one.
  bool hasOverhang = false;
  /// Crew and pieces can stand on it.
  bool hasFlatTop = false;
  int power = 0;
};

/// By piece type id: box, tall box, two wedges, two boxes with a wedge on top, and the L.
inline constexpr std::array kPieceShapes{
    PieceShape{.hasFlatTop = true, .power = 10},
    PieceShape{.isTall = true, .hasFlatTop = true, .power = 20},
    PieceShape{.power = 10},
    PieceShape{.power = 10},
    PieceShape{.isTall = true, .power = 20},
    PieceShape{.isTall = true, .power = 20},
    PieceShape{.isTall = true, .hasOverhang = true, .hasFlatTop = true, .power = 30},
};

struct RaftBuild {
  struct Sticker {
    bool operator==(const Sticker&) const = default;

    /// Its place in the list of sticker templates.
    int id = 0;
    float x = 0.f;
    float y = 0.f;
  };

  enum class Occupant { None, Piece, Crew };

  /// What has its base in a cell. The other cells that a piece covers count as `None`.
  struct Cell {
    bool operator==(const Cell&) const = default;

    Occupant occupant = Occupant::None;
    /// The piece's type id, or the crew member's id.
    int id = 0;
    /// By side.
    std::array<std::optional<Sticker>, 2> stickers;
  };

  /// A hull with nothing on it.
  static RaftBuild Bare(int material, int size);

  /// The small hull, with the crew on its deck, that a new player has in each material.
  static RaftBuild Starter(int material);

  bool operator==(const RaftBuild&) const = default;

  HullGrid Grid() const { return kHullGrids.at(size); }

  /// The cells that the piece based in `cell` takes; none if it would stick out of the grid.
  std::vector<int> CellsCoveredBy(int cell) const;

  /// The summed power of the pieces.
  int Power() const;

  /// The ids of the crew, in cell order.
  std::vector<int> CrewOrder() const;

  /// Takes the crew off, and stands them in the first free cells that can carry them, as far as there are such cells.
  void RedeployCrew();

  int material = 0;
  int size = 0;
  std::vector<Cell> cells;
};

}  // namespace driftshot
