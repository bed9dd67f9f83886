#include "data/design/RaftDrawing.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace driftshot {
namespace {

/// How a shape is drawn: in its base cell, in the cell above, and to the right of that. 0 where it takes no cell.
struct Marks {
  char base;
  char above = 0;
  char overhang = 0;
};

/// By shape id.
constexpr std::array kShapes{Marks{'#'},      Marks{'I', '|'}, Marks{'>'},          Marks{'<'},
                             Marks{'I', '>'}, Marks{'I', '<'}, Marks{'L', '=', '='}};

/// The marks that something can stand on.
constexpr std::string_view kFlatTops = "#|=";

/// The marks of a drawing, which are ticked off as they are explained.
class Marked {
 public:
  explicit Marked(const std::vector<std::string>& drawing) : m_Rows(drawing.rbegin(), drawing.rend()) {
    for (std::string& row : m_Rows) std::erase(row, ' ');
    m_Open = m_Rows;
  }

  /// The size of the hull that has the drawing's grid.
  std::optional<int> FindSize() const {
    for (int size = 0; size < std::ssize(kHullGrids); ++size) {
      const auto isFull = [&](const std::string& row) { return std::ssize(row) == kHullGrids[size].columns; };
      if (std::ssize(m_Rows) == kHullGrids[size].rows && std::ranges::all_of(m_Rows, isFull)) return size;
    }
    return std::nullopt;
  }

  /// The mark in a cell, unless it belongs to a piece that was already read or lies beyond the hull.
  char Open(int column, int row) const {
    return row < std::ssize(m_Open) && column < std::ssize(m_Open[row]) ? m_Open[row][column] : '.';
  }

  bool IsSupported(int column, int row) const {
    return row == 0 || kFlatTops.find(m_Rows[row - 1][column]) != std::string_view::npos;
  }

  /// Reads the piece that has its base in a cell, and gives its shape.
  std::optional<int> TakePiece(int column, int row) {
    for (int shape = 0; shape < std::ssize(kShapes); ++shape) {
      const auto [base, above, overhang] = kShapes[shape];
      if (Open(column, row) != base) continue;
      if (above && Open(column, row + 1) != above) continue;
      if (overhang && Open(column + 1, row + 1) != overhang) continue;
      if (above) m_Open[row + 1][column] = '.';
      if (overhang) m_Open[row + 1][column + 1] = '.';
      return shape;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> m_Rows;  ///< Bottom row first.
  std::vector<std::string> m_Open;
};

[[noreturn]] void Refuse(const std::vector<std::string>& drawing, std::string_view reason) {
  throw std::invalid_argument(fmt::format("The raft [{}] {}", fmt::join(drawing, " / "), reason));
}

}  // namespace

RaftBuild ReadRaftDrawing(const std::vector<std::string>& drawing, int material) {
  Marked marks(drawing);
  const std::optional<int> size = marks.FindSize();
  if (!size) Refuse(drawing, "has the size of no hull");

  RaftBuild raft = RaftBuild::Bare(material, *size);
  for (int cell = 0; cell < std::ssize(raft.cells); ++cell) {
    const int column = cell / raft.Grid().rows;
    const int row = cell % raft.Grid().rows;
    const char mark = marks.Open(column, row);
    if (mark == '.') continue;
    if (!marks.IsSupported(column, row)) Refuse(drawing, fmt::format("has nothing flat under a '{}'", mark));

    if (mark >= '0' && mark < '0' + kRaftCrewSize) {
      raft.cells[cell] = {RaftBuild::Occupant::Crew, mark - '0'};
    } else if (const std::optional<int> shape = marks.TakePiece(column, row)) {
      raft.cells[cell] = {RaftBuild::Occupant::Piece, *shape};
    } else {
      Refuse(drawing, fmt::format("has a '{}' that is part of no piece", mark));
    }
  }

  const std::vector<int> crew = raft.CrewOrder();
  if (!std::ranges::is_permutation(crew, std::array{0, 1, 2})) Refuse(drawing, "needs each of 0, 1 and 2 once");
  return raft;
}

}  // namespace driftshot
