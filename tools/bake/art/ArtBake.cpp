#include "bake/art/ArtBake.hpp"

#include <algorithm>
#include <sstream>

#include "bake/art/Flags.hpp"

namespace driftshot::bake {
namespace {

/// Lists a sprite as the game measures it: in drawing units, up and right from its bottom left corner.
void AddSprite(const SpriteSource& sprite, const SpritePlace& place, BakedFolder& baked) {
  const glm::vec2 pixels = sprite.PixelSize();
  const auto cornerAt = [&](int x, int y) { return glm::vec2(x, pixels.y - y) / pixels * sprite.size; };
  const auto [origin, size] = place.kept;
  const glm::vec2 min = cornerAt(origin.x, origin.y + size.y);
  const glm::vec2 max = cornerAt(origin.x + size.x, origin.y);
  const glm::vec2 pivot = sprite.pivot - sprite.origin;
  const auto [left, top, right, bottom] = sprite.slice;
  // Each piece as four more fields, like the trimmed part. Edges that pieces share come out as the same numbers.
  std::string pieces = fmt::format("{}", place.pieces.size());
  for (const PixelRect& piece : place.pieces) {
    const glm::ivec2 from = origin + piece.origin;
    const glm::vec2 low = cornerAt(from.x, from.y + piece.size.y);
    const glm::vec2 high = cornerAt(from.x + piece.size.x, from.y);
    pieces += fmt::format("\t{}\t{}\t{}\t{}", low.x, low.y, high.x, high.y);
  }
  pieces += fmt::format("\t{}", place.outline.size());
  for (const glm::vec2 corner : place.outline) pieces += fmt::format("\t{}\t{}", corner.x, corner.y);
  // Each band of level rows as its bottom and top, then its colours there, red, green, blue and alpha from 0 to 255.
  pieces += fmt::format("\t{}", place.levels.size());
  for (const LevelRows& band : place.levels) {
    const int top = origin.y + band.top;
    pieces += fmt::format("\t{}\t{}", cornerAt(0, top + band.height).y, cornerAt(0, top).y);
    for (const uint8_t byte : band.bottomColour) pieces += fmt::format("\t{}", byte);
    for (const uint8_t byte : band.topColour) pieces += fmt::format("\t{}", byte);
  }
  // How much of the horizon lies over it, then that colour's red, green and blue, from 0 to 1.
  pieces += fmt::format("\t{}\t{}\t{}\t{}", sprite.haze, sprite.horizon.r, sprite.horizon.g, sprite.horizon.b);
  baked.AddResource(sprite.file, "sprite", sprite.path, place.page, place.origin.x, place.origin.y, size.x, size.y,
                    sprite.size.x, sprite.size.y, min.x, min.y, max.x, max.y, pivot.x, sprite.size.y - pivot.y, left,
                    top, right, bottom, sprite.units, pieces);
}

/// Each line of the list is "ATLAS PATH", and a path that ends in "/" takes every sprite below it. The copy is named
/// "ATLAS/PATH", so that a scene drawn from one atlas alone can have all its pictures there.
std::vector<SpriteSource> ReadCopies(const Path& list, const std::vector<SpriteSource>& sprites) {
  std::vector<SpriteSource> copies;
  if (!exists(list)) return copies;
  std::istringstream lines(ReadFile(list));
  for (std::string line; std::getline(lines, line);) {
    line = line.substr(0, line.find('#'));
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) continue;
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) throw SourceError(list, fmt::format("\"{}\" names no atlas and path", line));
    const std::string atlas = line.substr(0, blank);
    const std::string path = line.substr(line.find_first_not_of(' ', blank));
    const size_t before = copies.size();
    for (const SpriteSource& sprite : sprites) {
      if (path.ends_with('/') ? !sprite.path.starts_with(path) : sprite.path != path) continue;
      SpriteSource& copy = copies.emplace_back(sprite);
      copy.path = fmt::format("{}/{}", atlas, sprite.path);
      copy.atlas = atlas;
      // The haze is the air between the battle and far scenery, which a scene of its own does not have.
      copy.haze = 0.f;
      copy.horizon = {};
    }
    if (copies.size() == before) throw SourceError(list, fmt::format("\"{}\" names no sprite", path));
  }
  return copies;
}

}  // namespace

ArtBake::ArtBake(const Path& assets) : m_Sprites(ReadSprites(assets / "art", assets / "art")) {
  std::ranges::move(ReadFlags(assets / "flags.txt"), std::back_inserter(m_Sprites));
  std::ranges::move(ReadCopies(assets / "copies.txt", m_Sprites), std::back_inserter(m_Sprites));
  for (const SpriteSource& sprite : m_Sprites) m_Groups[sprite.atlas].sprites.push_back(&sprite);
}

void ArtBake::AddJobs(const Cache& cache, std::vector<Job>& jobs) {
  for (auto& [name, group] : m_Groups) {
    jobs.push_back([&cache, &group = group] { group.atlas = BakeAtlas(group.sprites, cache); });
  }
}

void ArtBake::Publish(BakedFolder& baked) const {
  std::map<const SpriteSource*, SpritePlace> places;
  int pageCount = 0;
  for (const auto& [name, group] : m_Groups) {
    for (size_t index = 0; index < group.sprites.size(); ++index) {
      SpritePlace& place = places[group.sprites[index]] = group.atlas.places[index];
      place.page += pageCount;
    }
    for (const Atlas::Page& page : group.atlas.pages) {
      const std::string file = fmt::format("atlases/{}-{}-{}", name, group.atlas.digest, page.file.filename().string());
      baked.Adopt(file, page.file);
      // Each opaque area as four more fields, like a sprite's pieces, but in pixels from the page's top left.
      std::string areas = fmt::format("{}", page.opaqueAreas.size());
      for (const PixelRect& area : page.opaqueAreas) {
        areas += fmt::format("\t{}\t{}\t{}\t{}", area.origin.x, area.origin.y, area.size.x, area.size.y);
      }
      baked.AddLine("page", name, file, page.size.x, page.size.y, areas);
      ++pageCount;
    }
  }
  for (const SpriteSource& sprite : m_Sprites) AddSprite(sprite, places.at(&sprite), baked);
}

}  // namespace driftshot::bake
