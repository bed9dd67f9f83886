/*
 * Reads the baked index line by line into tables of records, and answers later lookups from them;
 * a text asset's file is opened only when its contents are asked for. Each line begins with its
 * kind, and the reader for that kind takes the other fields strictly from left to right, so the
 * order of the reads is the format. A bad line throws `std::invalid_argument`, which the
 * constructor turns into an error that names the folder. A page's line must come before those of
 * its sprites, whose page numbers are checked against the pages read so far.
 */
#include "engine/resources/Resources.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <SDL_filesystem.h>
#include <fmt/core.h>

namespace driftshot {
namespace {

/// The tab-separated fields of one line of the index, read from left to right. docs/assets.md lists them.
class Fields {
 public:
  explicit Fields(std::string_view line) : m_Rest(line) {}

  std::string Text() { return std::string(Next()); }
  int Whole() { return Number<int>(); }
  float Real() { return Number<float>(); }
  glm::ivec2 Pixels() { return {Whole(), Whole()}; }
  Vec2 Point() { return {Real(), Real()}; }
  bool AtEnd() const { return m_Rest.empty(); }

 private:
  std::string_view Next() {
    // An empty field between two tabs comes back as empty text, but one after the last tab counts
    // as missing, because nothing is left of the line.
    if (m_Rest.empty()) throw std::invalid_argument("a field is missing");
    const std::string_view field = m_Rest.substr(0, m_Rest.find('\t'));
    // Takes the tab along with the field: of "7\t9" two characters go. The last field has no tab,
    // and the minimum keeps the removal within the line.
    m_Rest.remove_prefix(std::min(field.size() + 1, m_Rest.size()));
    return field;
  }

  template <class T>
  T Number() {
    const std::string_view field = Next();
    T value{};
    // `std::from_chars` ignores the locale, so the decimal mark is a point on every machine. An
    // empty field or a number too large for its type is refused here too.
    if (std::from_chars(field.begin(), field.end(), value).ec != std::errc()) {
      throw std::invalid_argument("a number is unreadable");
    }
    return value;
  }

  std::string_view m_Rest;
};

/// More than any sprite is cut into, and more than any outline has corners.
constexpr int kMostPieces = 64;
constexpr int kMostOutlineCorners = 80;

SpriteRecord ReadSprite(Fields& fields) {
  SpriteRecord sprite{.path = fields.Text(),
                      .page = fields.Whole(),
                      .pixelOrigin = fields.Pixels(),
                      .pixelSize = fields.Pixels(),
                      .size = fields.Point(),
                      .trimmed = {fields.Point(), fields.Point()},
                      .pivot = fields.Point(),
                      .borders = {fields.Real(), fields.Real(), fields.Real(), fields.Real()},
                      .units = fields.Real()};
  const int pieces = fields.Whole();
  // Without this check a negative count would pass for none, as the loop would not run.
  if (pieces < 0 || pieces > kMostPieces) throw std::invalid_argument("a sprite's pieces are miscounted");
  for (int piece = 0; piece < pieces; ++piece) {
    const Vec2 min = fields.Point();
    sprite.pieces.push_back({min, fields.Point()});
  }
  const int corners = fields.Whole();
  if (corners < 0 || corners > kMostOutlineCorners || corners == 1 || corners == 2) {
    throw std::invalid_argument("a sprite's outline is miscounted");
  }
  // The fan's triangles all turn the same way, and together cover some of the picture and no more than all of it: a
  // fan that folds over itself would paint a part twice, and one that covers nothing would hide the picture.
  float twiceTheArea = 0.f;
  float turning = 0.f;
  for (int corner = 0; corner < corners; ++corner) {
    const Vec2 share = fields.Point();
    // `std::from_chars` accepts "nan", with which every comparison is false. Asking whether the
    // corner is inside, and negating that, refuses it as well.
    if (!(share.x >= 0.f && share.x <= 1.f && share.y >= 0.f && share.y <= 1.f)) {
      throw std::invalid_argument("a sprite's outline leaves its picture");
    }
    if (corner >= 2) {
      const Vec2 one = sprite.outline.back() - sprite.outline.front();
      const Vec2 other = share - sprite.outline.front();
      // The cross product is twice the signed area of the triangle from the first corner over the
      // previous one to this. For the whole square (0,0), (1,0), (1,1), (0,1) it is 1 at the third
      // corner and 1 at the fourth, so the sum is 2 and the share 1.
      const float turn = one.x * other.y - one.y * other.x;
      if (turn * turning < 0.f) throw std::invalid_argument("a sprite's outline folds over itself");
      // Three corners in a line give 0, which is let through but must not wipe out the direction
      // found so far.
      if (turn != 0.f) turning = turn;
      twiceTheArea += std::abs(turn);
    }
    // Added only now, since the test above needs `back()` to be the previous corner.
    sprite.outline.push_back(share);
  }
  // The corners are written to a few places, so a whole square may come out a little over.
  constexpr float kRounding = 1e-3f;
  if (corners > 0 && !(twiceTheArea > 0.f && twiceTheArea <= 2.f + kRounding)) {
    throw std::invalid_argument("a sprite's outline covers none or more than all of its picture");
  }
  if (corners > 0) sprite.outlineShare = twiceTheArea * 0.5f;
  // Older lines, as some tests write them, end before the bands.
  const int bands = fields.AtEnd() ? 0 : fields.Whole();
  if (bands < 0 || bands > kMostPieces) throw std::invalid_argument("a sprite's level bands are miscounted");
  const auto colour = [&] {
    // Braced, so that the fields are read in order.
    const glm::vec4 bytes{fields.Real(), fields.Real(), fields.Real(), fields.Real()};
    if (glm::any(glm::lessThan(bytes, glm::vec4(0.f))) || glm::any(glm::greaterThan(bytes, glm::vec4(255.f)))) {
      throw std::invalid_argument("a level band's colour is out of range");
    }
    // Premultiplied colours are written from 0 to 255 and kept from 0 to 1: 51 becomes 0.2.
    return bytes / 255.f;
  };
  for (int band = 0; band < bands; ++band) {
    SpriteRecord::LevelBand& read = sprite.levels.emplace_back();
    read.bottom = fields.Real();
    read.top = fields.Real();
    // Bands and trimmed part are rounded separately in the text, hence the slack of a thousandth
    // at either end.
    if (!(read.bottom < read.top && read.bottom >= sprite.trimmed.min.y - 1e-3f &&
          read.top <= sprite.trimmed.max.y + 1e-3f)) {
      throw std::invalid_argument("a level band leaves its picture");
    }
    read.low = colour();
    read.high = colour();
  }
  // Once they are sorted by their lower edge, comparing each band with the one before it is enough
  // to find an overlap, and the record keeps its order from the bottom up.
  std::ranges::sort(sprite.levels, {}, &SpriteRecord::LevelBand::bottom);
  for (size_t band = 1; band < sprite.levels.size(); ++band) {
    if (sprite.levels[band].bottom < sprite.levels[band - 1].top - 1e-3f) {
      throw std::invalid_argument("a sprite's level bands overlap");
    }
  }
  // The haze may be left out too, but a line that has one must give its count of bands first, even
  // if that is 0. Alpha comes before the colours.
  if (!fields.AtEnd()) {
    sprite.haze.a = fields.Real();
    sprite.haze.r = fields.Real();
    sprite.haze.g = fields.Real();
    sprite.haze.b = fields.Real();
    const auto outside = [](float share) { return !(share >= 0.f && share <= 1.f); };
    if (outside(sprite.haze.r) || outside(sprite.haze.g) || outside(sprite.haze.b) || outside(sprite.haze.a)) {
      throw std::invalid_argument("a sprite's haze is out of range");
    }
  }
  return sprite;
}

/// More than any page holds sprites.
constexpr int kMostOpaqueAreas = 1 << 14;

AtlasPage ReadPage(Fields& fields, const std::string& folder) {
  AtlasPage page{.atlas = fields.Text(), .file = folder + '/' + fields.Text(), .size = fields.Pixels()};
  const int areas = fields.Whole();
  if (areas < 0 || areas > kMostOpaqueAreas) throw std::invalid_argument("a page's opaque areas are miscounted");
  for (int area = 0; area < areas; ++area) {
    const glm::ivec2 origin = fields.Pixels();
    const glm::ivec2 size = fields.Pixels();
    // An area is at least one pixel each way and may touch the page's far edge: on a page 2048
    // wide, one that starts at 2000 may be 48 wide but not 49.
    if (glm::any(glm::lessThan(origin, glm::ivec2(0))) || glm::any(glm::lessThan(size, glm::ivec2(1))) ||
        glm::any(glm::greaterThan(origin + size, page.size))) {
      throw std::invalid_argument("an opaque area lies off its page");
    }
    page.opaqueAreas.push_back({Vec2(origin), Vec2(origin + size)});
  }
  return page;
}

/// The baked folder lies beside the program in a build tree, and under share/ once installed.
std::string BakedFolder() {
  // SDL allocates this string and wants it back through `SDL_free`. It is null if the path cannot
  // be found out, and the current folder then stands in.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path program = base ? base.get() : ".";
  const std::filesystem::path installed = (program / "../share/driftshot").lexically_normal();
  const std::filesystem::path built = program / "assets";
  std::error_code ignored;
  // With an error code, a path that cannot be examined counts as absent instead of throwing. If
  // neither folder exists the one beside the program is chosen, and the constructor's message
  // names it.
  return !exists(built, ignored) && exists(installed, ignored) ? installed : built;
}

}  // namespace

Resources::Resources() : Resources(BakedFolder()) {}

Resources::Resources(const std::string& folder) : m_Folder(folder) {
  std::ifstream index(folder + "/index.tsv");
  if (!index) throw std::runtime_error(fmt::format("The game's pictures and sounds are missing from {}.", folder));
  try {
    // An empty line counts as damage, since its kind is missing; a line break at the very end of
    // the index does not make one.
    for (std::string line; std::getline(index, line);) AddRecord(line, folder);
  } catch (const std::invalid_argument& fault) {
    throw std::runtime_error(fmt::format("The list of the game's assets in {} is damaged: {}.", folder, fault.what()));
  }
}

void Resources::AddRecord(std::string_view line, const std::string& folder) {
  Fields fields(line);
  const auto file = [&] { return folder + '/' + fields.Text(); };
  const std::string kind = fields.Text();
  if (kind == "sprite") {
    SpriteRecord sprite = ReadSprite(fields);
    // The cast turns a negative number into a huge one, so the one comparison refuses both -1 and
    // a number past the last page.
    if (static_cast<size_t>(sprite.page) >= m_Pages.size()) throw std::invalid_argument("a sprite has no page");
    m_Sprites.Add(std::move(sprite));
  } else if (kind == "page") {
    m_Pages.push_back(ReadPage(fields, folder));
  } else if (kind == "sound" || kind == "music") {
    m_Sounds.Add({fields.Text(), file(), fields.Real(), kind == "music"});
  } else if (kind == "font") {
    m_Fonts.Add({fields.Text(), file()});
  } else if (kind == "text") {
    m_Texts.Add({fields.Text(), file()});
  } else {
    throw std::invalid_argument("a line is of no known kind");
  }
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
  const FileRecord* record = m_Texts.Find(path);
  if (!record) return std::nullopt;
  // Binary mode hands the text over byte for byte, without translating line ends on Windows.
  std::ifstream file(record->file, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("The game's file {} is missing.", record->file));
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

}  // namespace driftshot
