#include "data/design/RaftSketch.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace driftshot {
namespace {

constexpr int kCrewSize = 3;

struct Hull {
  RaftSize size;
  int columns;
  int rows;
};

constexpr std::array kHulls{Hull{RaftSize::S, 4, 3}, Hull{RaftSize::M, 5, 3}, Hull{RaftSize::L, 6, 4}};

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

  const Hull* FindHull() const {
    const auto fits = [this](const Hull& hull) {
      return std::ssize(m_Rows) == hull.rows &&
             std::ranges::all_of(m_Rows, [&](const std::string& row) { return std::ssize(row) == hull.columns; });
    };
    const auto found = std::ranges::find_if(kHulls, fits);
    return found == kHulls.end() ? nullptr : &*found;
  }

  /// The mark in a cell, unless it belongs to a piece that was already read or lies beyond the hull.
  char Open(int column, int row) const {
    return row < std::ssize(m_Open) && column < std::ssize(m_Open[row]) ? m_Open[row][column] : '.';
  }

  bool IsSupported(int column, int row) const {
    return row == 0 || kFlatTops.find(m_Rows[row - 1][column]) != std::string_view::npos;
  }

  /// Reads the piece that has its base in a cell, and gives its shape.
  int TakePiece(int column, int row) {
    for (int shape = 0; shape < std::ssize(kShapes); ++shape) {
      const auto [base, above, overhang] = kShapes[shape];
      if (Open(column, row) != base) continue;
      if (above && Open(column, row + 1) != above) continue;
      if (overhang && Open(column + 1, row + 1) != overhang) continue;
      if (above) m_Open[row + 1][column] = '.';
      if (overhang) m_Open[row + 1][column + 1] = '.';
      return shape;
    }
    return RaftSketch::kEmpty;
  }

 private:
  std::vector<std::string> m_Rows;  ///< Bottom row first.
  std::vector<std::string> m_Open;
};

[[noreturn]] void Refuse(const std::vector<std::string>& drawing, std::string_view reason) {
  throw std::invalid_argument(fmt::format("The raft [{}] {}", fmt::join(drawing, " / "), reason));
}

}  // namespace

RaftSketch RaftSketch::Read(const std::vector<std::string>& drawing) {
  Marked marks(drawing);
  const Hull* hull = marks.FindHull();
  if (!hull) Refuse(drawing, "has the size of no hull");

  const int cells = hull->columns * hull->rows;
  RaftSketch raft{hull->size, std::vector(cells, kEmpty), std::vector(cells, kEmpty)};
  for (int cell = 0; cell < cells; ++cell) {
    const int column = cell / hull->rows;
    const int row = cell % hull->rows;
    const char mark = marks.Open(column, row);
    if (mark == '.') continue;
    if (!marks.IsSupported(column, row)) Refuse(drawing, fmt::format("has nothing flat under a '{}'", mark));

    if (mark >= '0' && mark < '0' + kCrewSize) {
      raft.crew[cell] = mark - '0';
    } else {
      raft.shapes[cell] = marks.TakePiece(column, row);
      if (raft.shapes[cell] == kEmpty) Refuse(drawing, fmt::format("has a '{}' that is part of no piece", mark));
    }
  }

  for (int member = 0; member < kCrewSize; ++member) {
    if (std::ranges::count(raft.crew, member) != 1) Refuse(drawing, fmt::format("needs exactly one '{}'", member));
  }
  return raft;
}

}  // namespace driftshot
