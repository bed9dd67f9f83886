/*
 * Finds the sprites that a path stands for and paints them as a grid of labelled cells in one PNG.
 * The number of sprites alone fixes the columns and so the cell size. A job for each sprite draws
 * its cell as a picture of its own and copies that into its place on the shared sheet, which is
 * written out last.
 */
#include "bake/art/ContactSheet.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "bake/Parallel.hpp"
#include "bake/art/Canvas.hpp"
#include "bake/art/Flags.hpp"

namespace driftshot::bake {
namespace {

constexpr int kSheetWidth = 1920;
constexpr int kFewestColumns = 4;
constexpr int kMostColumns = 12;
constexpr int kMargin = 6;
constexpr int kLineHeight = 15;
constexpr int kLabelHeight = 2 * kLineHeight + kMargin;
constexpr float kLargestZoom = 3.f;

std::vector<SpriteSource> ReadSubject(const Path& subject) {
  const Path underArt = Path("assets/art") / subject;
  for (const Path& candidate : {underArt, Path(underArt) += ".svg", subject, Path(subject) += ".svg"}) {
    if (!exists(candidate)) continue;
    if (candidate.extension() == ".txt") return ReadFlags(candidate);
    const Path source = canonical(candidate);
    // Climbs from the file or folder itself to the nearest folder named "art", which the sprites
    // are read against. A relative path could run out of parents too early, hence the canonical
    // one.
    for (Path folder = source; folder.has_relative_path(); folder = folder.parent_path()) {
      if (folder.filename() == "art") return ReadSprites(folder, source);
    }
  }
  return {};
}

/// The last two elements of the path, which tell "Pirate/Head" from "Diver/Head".
std::string ShortName(const Path& path) { return path.parent_path().filename() / path.filename(); }

void DrawLabel(cairo_t* context, const std::string& text, glm::ivec2 baseline, int width) {
  cairo_text_extents_t extents;
  cairo_set_font_size(context, 12.);
  cairo_text_extents(context, text.c_str(), &extents);
  // Text too wide for its room shrinks in proportion: 240 wide in a room of 180 is drawn at size
  // 9.
  if (extents.width > width) cairo_set_font_size(context, 12. * width / extents.width);
  cairo_move_to(context, baseline.x, baseline.y);
  cairo_show_text(context, text.c_str());
}

Picture DrawCell(const SpriteSource& sprite, int side) {
  const int room = side - 2 * kMargin;
  // The longer side fills the room unless the zoom reaches its limit. In a cell of 192 the room is
  // 180, so a sprite of 88 by 68 is drawn at 180 by 139.
  const float zoom = std::min(kLargestZoom, static_cast<float>(room) / std::max(sprite.size.x, sprite.size.y));
  Picture picture = Rasterise(sprite, glm::max(glm::round(sprite.size * zoom), 1.f));
  const glm::ivec2 corner = (side - picture.size) / 2;
  const glm::vec2 pivot = glm::vec2(corner) + (sprite.pivot - sprite.origin) * zoom;

  Picture cell({side, side + kLabelHeight});
  const Canvas canvas(cell);
  cairo_t* context = canvas.Context();
  cairo_set_source_rgb(context, 0.47, 0.66, 0.78);
  cairo_paint(context);
  cairo_set_source_rgb(context, 0.55, 0.74, 0.85);
  cairo_rectangle(context, corner.x, corner.y, picture.size.x, picture.size.y);
  cairo_fill(context);

  const Canvas drawing(picture);
  cairo_set_source_surface(context, drawing.Surface(), corner.x, corner.y);
  cairo_paint(context);
  cairo_set_source_rgb(context, 1., 0., 0.8);
  cairo_arc(context, pivot.x, pivot.y, 2., 0., 2. * std::numbers::pi);
  cairo_fill(context);

  cairo_set_source_rgb(context, 0.17, 0.13, 0.25);
  cairo_select_font_face(context, "M PLUS 2", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  DrawLabel(context, ShortName(sprite.path), {kMargin, side + kLineHeight}, room);
  DrawLabel(context, fmt::format("{} × {}", sprite.size.x, sprite.size.y), {kMargin, side + 2 * kLineHeight}, room);
  return cell;
}

}  // namespace

void WriteContactSheet(const Path& subject, const Path& output) {
  const std::vector<SpriteSource> sprites = ReadSubject(subject);
  if (sprites.empty()) throw SourceError(subject, "holds no sprites");

  const int count = static_cast<int>(sprites.size());
  // About twice as many columns as rows, within the limits: 50 sprites give 10 columns, each 192
  // wide, and 5 rows.
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 2.))), kFewestColumns, kMostColumns);
  const glm::ivec2 cellSize(kSheetWidth / columns, kSheetWidth / columns + kLabelHeight);
  Picture sheet(cellSize * glm::ivec2(columns, (count + columns - 1) / columns));
  // The same colour as a cell's background, so that places left over in the last row do not stand
  // out.
  std::ranges::fill(sheet.pixels, 0xff78a8c7);

  std::vector<Job> jobs;
  for (int index = 0; index < count; ++index) {
    // Jobs share the sheet without a lock because each writes only its own cell's rectangle. The
    // index is copied, as the loop goes on changing it.
    jobs.push_back([&, index] {
      const Picture cell = DrawCell(sprites[index], cellSize.x);
      const glm::ivec2 corner = cellSize * glm::ivec2(index % columns, index / columns);
      for (int y = 0; y < cell.size.y; ++y) {
        std::copy_n(&cell.pixels[y * cell.size.x], cell.size.x, &sheet.At(corner.x, corner.y + y));
      }
    });
  }
  RunAll(jobs);
  WritePng(sheet, output);
}

}  // namespace driftshot::bake
