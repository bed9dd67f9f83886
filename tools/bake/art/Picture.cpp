#include "bake/art/Picture.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <span>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <zstd.h>
#include <glm/common.hpp>

#include "bake/art/Canvas.hpp"

namespace driftshot::bake {

Picture Rasterise(const SpriteSource& sprite, glm::ivec2 size) {
  Picture picture(size);
  const Canvas canvas(picture);
  const std::string document = sprite.Document();
  const RsvgRectangle viewport{0., 0., static_cast<double>(size.x), static_cast<double>(size.y)};

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  if (!svg || !rsvg_handle_render_document(svg.get(), canvas.Context(), &viewport, &error)) {
    const std::unique_ptr<GError, decltype(&g_error_free)> fault(error, g_error_free);
    throw SourceError(sprite.file, fmt::format("\"{}\" cannot be drawn: {}", sprite.path, fault->message));
  }
  return picture;
}

void LayHaze(const SpriteSource& sprite, Picture& picture) {
  if (sprite.haze == 0.f) return;
  const glm::vec3 horizon = sprite.horizon * 255.f;
  for (uint32_t& pixel : picture.pixels) {
    const float alpha = static_cast<float>(pixel >> 24) / 255.f;
    uint32_t hazed = pixel & 0xff000000u;
    for (int channel = 0; channel < 3; ++channel) {
      const int shift = 16 - 8 * channel;
      const float own = static_cast<float>(pixel >> shift & 0xff);
      const float mixed = own * (1.f - sprite.haze) + horizon[channel] * sprite.haze * alpha;
      hazed |= static_cast<uint32_t>(std::min(mixed + 0.5f, 255.f)) << shift;
    }
    pixel = hazed;
  }
}

PixelRect VisiblePart(const Picture& picture) {
  glm::ivec2 first = picture.size;
  glm::ivec2 last(-1);
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At(x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {.size = {1, 1}};
  first = glm::max(first - 1, 0);
  last = glm::min(last + 1, picture.size - 1);
  return {first, last - first + 1};
}

namespace {

/// Clear pixels round anything in a piece: bilinear filtering reaches one pixel, and each smaller mipmap level twice
/// as far, while block compression may spread a colour over a block of four.
constexpr int kPieceMargin = 6;
/// What one more piece is worth, in pixels of area: a quad of its own costs more than its pixels. A tiled picture, like
/// a band of the sea, repeats every piece in each tile in sight, three or four to a band, and the plan of painting
/// works through each of them: its pieces are worth the more.
constexpr int kPieceCost = 1024;
constexpr int kTiledPieceCost = 4 * kPieceCost;
constexpr size_t kMostPieces = 32;
/// Pieces must save at least this share of the whole and this many pixels, or the picture is drawn whole: small ones,
/// like the icons of a list or the sparks of a blast, are drawn often and would cost more in quads than they save.
constexpr float kLeastSaving = 0.05f;
constexpr int64_t kLeastPixelsSaved = 160 * 160;

/// Whether each place along a line is within `reach` of a place that is set, wrapping round if asked.
std::vector<bool> Widened(const std::vector<bool>& set, int reach, bool wraps) {
  const int length = static_cast<int>(set.size());
  std::vector<bool> widened(length);
  int last = -1;
  const auto mark = [&](int from, int to) {
    for (int place = from; place <= to; ++place) {
      if (wraps) {
        widened[(place % length + length) % length] = true;
      } else if (place >= 0 && place < length) {
        widened[place] = true;
      }
    }
  };
  for (int place = 0; place < length; ++place) {
    if (!set[place]) continue;
    // What the last one marked is not marked again. The first reaches back, round to the far end if the line wraps.
    mark(last < 0 ? place - reach : std::max(place - reach, last + reach + 1), place + reach);
    last = place;
  }
  return widened;
}

/// Which pixels a piece must hold: those within the margin of anything.
class Needed {
 public:
  Needed(const Picture& picture, glm::bvec2 tiled) : m_Size(picture.size), m_Cells(picture.pixels.size()) {
    // The margin is a square round each pixel: widened along the rows, then along the columns.
    std::vector<bool> line(m_Size.x);
    for (int y = 0; y < m_Size.y; ++y) {
      for (int x = 0; x < m_Size.x; ++x) line[x] = picture.At(x, y) != 0;
      const std::vector<bool> widened = Widened(line, kPieceMargin, tiled.x);
      for (int x = 0; x < m_Size.x; ++x) m_Cells[Index(x, y)] = widened[x];
    }
    line.assign(m_Size.y, false);
    for (int x = 0; x < m_Size.x; ++x) {
      for (int y = 0; y < m_Size.y; ++y) line[y] = m_Cells[Index(x, y)];
      const std::vector<bool> widened = Widened(line, kPieceMargin, tiled.y);
      for (int y = 0; y < m_Size.y; ++y) m_Cells[Index(x, y)] = widened[y];
    }
  }

  bool At(int x, int y) const { return m_Cells[Index(x, y)]; }
  glm::ivec2 Size() const { return m_Size; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_Size.x + x; }

  glm::ivec2 m_Size;
  std::vector<bool> m_Cells;
};

int64_t AreaOf(const PixelRect& rect) { return int64_t{rect.size.x} * rect.size.y; }

int64_t CostOf(const std::vector<PixelRect>& pieces, int pieceCost) {
  int64_t cost = 0;
  for (const PixelRect& piece : pieces) cost += AreaOf(piece) + pieceCost;
  return cost;
}

/// Cuts the picture into rows of a height, each into the spans of columns that hold anything; a gap that costs less
/// than a piece is kept. Pieces of neighbouring rows that span the same columns are joined.
std::vector<PixelRect> PiecesInRows(const Needed& needed, int height, int pieceCost) {
  const glm::ivec2 size = needed.Size();
  std::vector<PixelRect> pieces;
  std::vector<bool> used(size.x);
  for (int top = 0; top < size.y; top += height) {
    const int bottom = std::min(top + height, size.y);
    used.assign(size.x, false);
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < size.x; ++x) used[x] = used[x] || needed.At(x, y);
    }
    const int widestGap = pieceCost / (bottom - top);
    for (int x = 0; x < size.x;) {
      if (!used[x]) {
        ++x;
        continue;
      }
      int end = x + 1;
      for (int next = end; next < size.x && next - end <= widestGap; ++next) {
        if (used[next]) end = next + 1;
      }
      // Rows of the span with nothing in them are left out too.
      int first = bottom;
      int last = top - 1;
      for (int y = top; y < bottom; ++y) {
        for (int column = x; column < end; ++column) {
          if (!needed.At(column, y)) continue;
          first = std::min(first, y);
          last = y;
          break;
        }
      }
      const PixelRect piece{{x, first}, {end - x, last - first + 1}};
      PixelRect* above = nullptr;
      for (PixelRect& earlier : pieces) {
        if (earlier.origin.x == piece.origin.x && earlier.size.x == piece.size.x &&
            earlier.origin.y + earlier.size.y == piece.origin.y) {
          above = &earlier;
        }
      }
      if (above) {
        above->size.y += piece.size.y;
      } else {
        pieces.push_back(piece);
      }
      x = end;
    }
  }
  return pieces;
}

}  // namespace

std::vector<PixelRect> Pieces(const Picture& picture, glm::bvec2 tiled) {
  const Needed needed(picture, tiled);
  const int pieceCost = tiled.x || tiled.y ? kTiledPieceCost : kPieceCost;
  const std::vector<PixelRect> whole{{.size = picture.size}};
  std::vector<PixelRect> best = whole;
  for (int height = 8; height < picture.size.y * 2; height *= 2) {
    for (const int rows : {height, height * 3 / 2}) {
      std::vector<PixelRect> pieces = PiecesInRows(needed, rows, pieceCost);
      if (pieces.size() <= kMostPieces && CostOf(pieces, pieceCost) < CostOf(best, pieceCost)) best = std::move(pieces);
    }
  }
  int64_t kept = 0;
  for (const PixelRect& piece : best) kept += AreaOf(piece);
  const int64_t area = AreaOf(whole.front());
  if (kept > area * (1.f - kLeastSaving) || area - kept < kLeastPixelsSaved) return {};
  return best;
}

std::vector<LevelRows> LevelBands(const Picture& picture) {
  // Beyond this many, the quads cost more than they save.
  constexpr size_t kMostBands = 8;
  // How far a row's colour may lie from the line through the stretch's ends, in steps of 255: the rasteriser rounds a
  // gradient under a group's opacity twice.
  constexpr float kEvenness = 2.f;
  const glm::ivec2 size = picture.size;
  const auto channel = [](uint32_t word, int index) {
    constexpr std::array kShifts{16, 8, 0, 24};
    return static_cast<float>((word >> kShifts[index]) & 0xff);
  };
  std::vector<bool> level(size.y);
  for (int y = 0; y < size.y; ++y) {
    const uint32_t first = picture.At(0, y);
    bool same = true;
    for (int x = 1; x < size.x && same; ++x) same = picture.At(x, y) == first;
    level[y] = same;
  }
  const auto even = [&](int first, int last) {
    for (int y = first + 1; y < last; ++y) {
      const float share = static_cast<float>(y - first) / static_cast<float>(last - first);
      for (int index = 0; index < 4; ++index) {
        const float from = channel(picture.At(0, first), index);
        const float line = from + (channel(picture.At(0, last), index) - from) * share;
        if (std::abs(channel(picture.At(0, y), index) - line) > kEvenness) return false;
      }
    }
    return true;
  };
  // The colour at an edge of a stretch, half a row beyond the middle of its first or last row.
  const auto edge = [&](int from, int to, int rows) {
    std::array<uint8_t, 4> colour{};
    for (int index = 0; index < 4; ++index) {
      const float start = channel(picture.At(0, from), index);
      const float slope = rows > 1 ? (channel(picture.At(0, to), index) - start) / static_cast<float>(rows - 1) : 0.f;
      colour[index] = static_cast<uint8_t>(std::clamp(std::round(start - slope * 0.5f), 0.f, 255.f));
    }
    return colour;
  };

  std::vector<LevelRows> bands;
  for (int y = 0; y < size.y;) {
    if (!level[y]) {
      ++y;
      continue;
    }
    int end = y;
    while (end < size.y && level[end]) ++end;
    // Beyond the picture's edge, filtering finds its edge again: the padding repeats it. Elsewhere, the quarter level
    // mixes four rows into one, and filtering reads a pixel of it further.
    constexpr int kLevelMargin = kPieceMargin + 2;
    const int from = y == 0 ? 0 : y + kLevelMargin;
    const int to = end == size.y ? size.y : end - kLevelMargin;
    for (int first = from; to - first >= kLeastLevelRows && bands.size() < kMostBands;) {
      int last = first + 1;
      while (last + 1 < to && even(first, last + 1)) ++last;
      const int rows = last - first + 1;
      if (rows >= kLeastLevelRows) {
        bands.push_back({.top = first,
                         .height = rows,
                         .topColour = edge(first, last, rows),
                         .bottomColour = edge(last, first, rows)});
      }
      first = last + 1;
    }
    y = end;
  }
  return bands;
}

Picture Cropped(const Picture& picture, const PixelRect& part) {
  Picture cropped(part.size);
  for (int y = 0; y < part.size.y; ++y) {
    for (int x = 0; x < part.size.x; ++x) cropped.At(x, y) = picture.At(part.origin.x + x, part.origin.y + y);
  }
  return cropped;
}

void WritePng(const Picture& picture, const Path& file) {
  constexpr png_uint_32 kFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.size.x),
                  .height = static_cast<png_uint_32>(picture.size.y),
                  .format = kFormat,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
    throw SourceError(file, image.message);
  }
}

namespace {

/// Which pixels of a level filtering may read for a point in each pixel along the largest level: the two nearest to
/// the point, which lie within one pixel of those under it. Where the level is not exactly a half or a quarter of the
/// largest, the part under a pixel of the largest is first widened to whole pixels of the level.
struct Reach {
  std::vector<int> first;
  std::vector<int> last;
};

Reach ReachAlong(int largest, int level) {
  Reach reach{std::vector<int>(largest), std::vector<int>(largest)};
  for (int place = 0; place < largest; ++place) {
    reach.first[place] = place * level / largest - 1;
    reach.last[place] = ((place + 1) * level - 1) / largest + 1;
  }
  return reach;
}

/// The pixels of the largest level about any point of which filtering reads only pixels of every level that are set:
/// opaque, or clear. What lies beyond a level's edge counts as neither.
Opacity SetWhereverRead(std::span<const Opacity> levels) {
  const glm::ivec2 size = levels.front().size;
  Opacity safe{size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y, 1)};
  std::vector<uint8_t> rows;
  for (const Opacity& level : levels) {
    const Reach across = ReachAlong(size.x, level.size.x);
    const Reach down = ReachAlong(size.y, level.size.y);
    // Along each of the level's rows first, for each pixel of the largest, and then down its columns.
    rows.assign(static_cast<size_t>(level.size.y) * size.x, 0);
    for (int y = 0; y < level.size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        bool opaque = across.first[x] >= 0 && across.last[x] < level.size.x;
        for (int at = across.first[x]; opaque && at <= across.last[x]; ++at) opaque = level.At(at, y);
        rows[static_cast<size_t>(y) * size.x + x] = opaque;
      }
    }
    for (int y = 0; y < size.y; ++y) {
      const bool inside = down.first[y] >= 0 && down.last[y] < level.size.y;
      for (int x = 0; x < size.x; ++x) {
        uint8_t& cell = safe.opaque[static_cast<size_t>(y) * size.x + x];
        cell = cell && inside;
        for (int at = down.first[y]; cell && at <= down.last[y]; ++at) {
          cell = rows[static_cast<size_t>(at) * size.x + x];
        }
      }
    }
  }
  return safe;
}

}  // namespace

std::optional<PixelRect> LargestOpaqueArea(const Opacity& opacity, const PixelRect& part) {
  // Row by row, each column's run of opaque pixels up to the row stands as a bar, and the widest rectangle of each
  // bar's height ends where a lower one does: a stack keeps the bars still rising.
  std::vector<int> heights(part.size.x + 1);
  std::vector<int> rising;
  std::optional<PixelRect> best;
  int64_t bestArea = 0;
  for (int y = 0; y < part.size.y; ++y) {
    for (int x = 0; x < part.size.x; ++x) {
      heights[x] = opacity.At(part.origin.x + x, part.origin.y + y) ? heights[x] + 1 : 0;
    }
    rising.clear();
    // The last height stays 0 and ends every bar.
    for (int x = 0; x <= part.size.x; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const int width = x - left;
        if (width >= kLeastOpaqueSide && height >= kLeastOpaqueSide && int64_t{width} * height > bestArea) {
          bestArea = int64_t{width} * height;
          best = PixelRect{part.origin + glm::ivec2(left, y - height + 1), {width, height}};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

PageCover WritePage(const Picture& picture, const PageMarks& marks, const Path& file) {
  Colours page{picture.size, std::vector<uint8_t>(picture.pixels.size() * 4)};
  for (size_t index = 0; index < picture.pixels.size(); ++index) {
    const uint32_t word = picture.pixels[index];
    const std::array bytes{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
    std::ranges::copy(bytes, &page.bytes[index * 4]);
  }
  std::vector<Opacity> opaque;
  std::vector<Opacity> clear;
  WriteFile(file, PackedPage(std::move(page), kPageLevels, marks, &opaque, &clear));
  return {SetWhereverRead(opaque), SetWhereverRead(clear)};
}

}  // namespace driftshot::bake
