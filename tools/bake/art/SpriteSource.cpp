/*
 * Reads SVG files into SpriteSource records, each of which can write itself out again as a
 * document of its own. ReadSprites takes the files in turn: the libraries of a file's folder and
 * of those above it are gathered, its references are checked against them, and its markup is
 * merged with theirs into one SharedMarkup that its sprites point to. Settings then come from the
 * sprite's element or the root. Faults thrown as std::invalid_argument leave ReadSprites as a
 * SourceError for the file.
 */
#include "bake/art/SpriteSource.hpp"

#include <algorithm>
#include <charconv>
#include <map>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "bake/Cache.hpp"
#include "bake/art/SvgFile.hpp"

namespace driftshot::bake {
namespace {

bool IsLibrary(const Path& file) { return file.filename().string().starts_with('_'); }

/// What a "_*.svg" file offers to the files beside and below it.
struct Library {
  std::string styles;
  std::string definitions;
  std::set<std::string> ids;
};

/// Reads each library once, however many files use it.
class Libraries {
 public:
  explicit Libraries(Path artFolder) : m_ArtFolder(std::move(artFolder)) {}

  /// The libraries that a file sees, nearest first.
  std::vector<const Library*> SeenFrom(const Path& file) {
    std::vector<const Library*> seen;
    // The walk starts at the file itself, so its own folder comes first, and the art folder is
    // still read before the test ends the loop: art/sea/foam.svg sees art/sea, then art.
    for (Path folder = file; folder != m_ArtFolder && folder.has_relative_path();) {
      folder = folder.parent_path();
      // These pointers stay good as more folders are read: a std::map never moves its entries, and
      // a folder's list is complete before it is handed out.
      for (const Library& library : In(folder)) seen.push_back(&library);
    }
    return seen;
  }

 private:
  const std::vector<Library>& In(const Path& folder) {
    const auto [entry, isNew] = m_ByFolder.try_emplace(folder);
    if (!isNew) return entry->second;
    for (const Path& file : FilesBelow(folder, ".svg")) {
      // Libraries in deeper folders are left to those folders' own entries; taken here, they would
      // be seen by files that are not below them.
      if (!IsLibrary(file) || file.parent_path() != folder) continue;
      const SvgFile svg(file);
      entry->second.push_back({svg.Styles(), svg.Root().InnerMarkup(), svg.Ids()});
    }
    return entry->second;
  }

  Path m_ArtFolder;
  std::map<Path, std::vector<Library>> m_ByFolder;
};

/// The renderer draws nothing for a misspelt reference and says nothing of it, so they are caught here.
void CheckReferences(const SvgFile& svg, const std::vector<const Library*>& libraries) {
  for (const SvgElement& element : svg.Root().Subtree()) {
    for (const std::string& id : element.References()) {
      const auto defines = [&](const Library* library) { return library->ids.contains(id); };
      if (!svg.Ids().contains(id) && std::ranges::none_of(libraries, defines)) {
        throw std::invalid_argument(fmt::format("nothing has the id \"{}\"", id));
      }
    }
  }
}

/// The nearest file must win: that is the last of two equal style rules, but the first of two equal ids.
std::string Definitions(const SvgFile& svg, const std::vector<const Library*>& libraries) {
  std::string styles = svg.Styles();
  std::string definitions = svg.Root().InnerMarkup();
  for (const Library* library : libraries) {
    // With a library N beside the file F and a library R above it, the styles run R, N, F and the
    // definitions F, N, R.
    styles.insert(0, library->styles);
    definitions += library->definitions;
  }
  return fmt::format("{}<defs>{}</defs>", styles, definitions);
}

/// A sprite's settings: its own attributes, or failing those the root's.
struct Settings {
  SvgElement own;
  SvgElement root;

  std::optional<std::string> Text(const char* name) const {
    const auto text = own.Attribute(name);
    return text ? text : root.Attribute(name);
  }

  template <size_t kCount>
  std::optional<std::array<float, kCount>> Numbers(const char* name) const {
    const auto text = Text(name);
    if (!text) return std::nullopt;
    const std::vector<std::string> words = Words(*text);
    if (words.size() != kCount) throw std::invalid_argument(fmt::format("{} needs {} numbers", name, kCount));
    std::array<float, kCount> numbers{};
    // This writes a number for each word into an array of fixed length, so the count must be
    // checked first.
    std::ranges::transform(words, numbers.begin(), ParseNumber);
    return numbers;
  }
};

/// A colour written as in a drawing, "#rrggbb", from 0 to 1.
glm::vec3 ParseColour(std::string_view text) {
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  // The length is tested before the first character is read, so empty text is refused too. The end
  // pointer catches a bad digit: in "#b4ecfg" parsing stops at the g. "#b4ecff" gives 180, 236 and
  // 255.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour such as #b4ecff", text));
  }
  return glm::vec3(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff) / 255.f;
}

void ApplySettings(const Settings& settings, SpriteSource& sprite) {
  const auto box = settings.Numbers<4>("viewBox");
  if (!box) throw std::invalid_argument(fmt::format("\"{}\" has no viewBox", sprite.path));
  sprite.origin = {(*box)[0], (*box)[1]};
  sprite.size = {(*box)[2], (*box)[3]};
  // A viewBox of "10 20 40 60" puts the default pivot at (30, 50). A data-pivot is in the same
  // coordinates, not measured from the box's corner.
  sprite.pivot = sprite.origin + sprite.size * 0.5f;
  if (const auto pivot = settings.Numbers<2>("data-pivot")) sprite.pivot = {(*pivot)[0], (*pivot)[1]};
  if (const auto units = settings.Numbers<1>("data-units")) sprite.units = units->front();
  if (const auto density = settings.Numbers<1>("data-density")) sprite.density = density->front();
  if (const auto slice = settings.Numbers<4>("data-slice")) sprite.slice = *slice;
  if (const auto atlas = settings.Text("data-atlas")) sprite.atlas = *atlas;
  if (const auto axes = settings.Text("data-tile")) {
    sprite.tiled = {axes->find('x') != axes->npos, axes->find('y') != axes->npos};
  }
  if (const auto soft = settings.Text("data-soft")) sprite.soft = *soft == "true";
  if (const auto backdrop = settings.Text("data-backdrop")) sprite.backdrop = *backdrop == "true";
  if (const auto haze = settings.Numbers<1>("data-haze")) {
    sprite.haze = haze->front();
    const auto horizon = settings.Text("data-horizon");
    if (!horizon) throw std::invalid_argument(fmt::format("\"{}\" is hazed, but names no data-horizon", sprite.path));
    sprite.horizon = ParseColour(*horizon);
  }
  // Written as a negation so that NaN, which fails both comparisons, is refused as well.
  if (!(sprite.haze >= 0.f && sprite.haze <= 1.f)) {
    throw std::invalid_argument(fmt::format("the haze of \"{}\" must lie from 0 to 1", sprite.path));
  }

  if (std::min({sprite.size.x, sprite.size.y, sprite.units, sprite.density}) <= 0.f) {
    throw std::invalid_argument(fmt::format("the size, units and density of \"{}\" must be above zero", sprite.path));
  }
  const auto [left, top, right, bottom] = sprite.slice;
  if (left + right > sprite.size.x || top + bottom > sprite.size.y) {
    throw std::invalid_argument(fmt::format("the slice borders of \"{}\" overlap", sprite.path));
  }
}

void ReadSpriteFile(const Path& file, const std::string& path, Libraries& libraries, std::vector<SpriteSource>& into) {
  const SvgFile svg(file);
  const SvgElement root = svg.Root();
  const std::vector<const Library*> seen = libraries.SeenFrom(file);
  CheckReferences(svg, seen);

  // Each sprite of the file starts as a copy of this. The atlas is the first part of the path,
  // "sea" for "sea/foam", or the whole path if it has no slash; data-atlas replaces it.
  const SpriteSource common{.file = file,
                            .path = path,
                            .atlas = path.substr(0, path.find('/')),
                            .shared = std::make_shared<SharedMarkup>(root.StyleAttributes(), Definitions(svg, seen))};

  std::vector<SvgElement> symbols = root.Children();
  std::erase_if(symbols, [](const SvgElement& child) { return !child.Is("symbol"); });
  if (symbols.empty()) {
    SpriteSource& sprite = into.emplace_back(common);
    sprite.body = root.InnerMarkup();
    ApplySettings({root, root}, sprite);
  }
  for (const SvgElement& symbol : symbols) {
    const std::string name = symbol.Attribute("data-name").value_or(symbol.Attribute("id").value_or(""));
    if (name.empty()) throw std::invalid_argument("a symbol has no id");
    SpriteSource& sprite = into.emplace_back(common);
    sprite.path += '/' + name;
    // A symbol draws nothing until something uses it, so its contents go into a plain group that
    // keeps its style attributes.
    sprite.body = fmt::format("<g{}>{}</g>", symbol.StyleAttributes(), symbol.InnerMarkup());
    ApplySettings({symbol, root}, sprite);
  }
}

}  // namespace

// The digest reads the members, as the parameters have been moved from by then; this relies on
// digest being declared after both.
SharedMarkup::SharedMarkup(std::string attributes, std::string contents)
    : rootAttributes(std::move(attributes)),
      definitions(std::move(contents)),
      digest(Digest(rootAttributes + definitions)) {}

// At a density of 2, a size of 25.3 by 0.1 becomes 51 by 1: no side rounds down to nothing.
glm::ivec2 SpriteSource::PixelSize() const { return glm::max(glm::round(size * density), 1.f); }

std::string SpriteSource::Document() const {
  // Rounding to whole pixels can change the proportions slightly; without
  // preserveAspectRatio="none" the drawing would be fitted inside the picture and leave a strip
  // clear.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                     R"(viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{}{}</svg>)",
                     origin.x, origin.y, size.x, size.y, shared->rootAttributes, shared->definitions, body);
}

std::string SpriteSource::Fingerprint() const {
  // A new setting that alters pixels must be added here. Pivot, units and atlas are left out, and
  // of the slice only whether it has borders counts. The shared digest covers the whole file's
  // markup, so an edit to one symbol changes the fingerprint of every sprite in the file.
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", shared->digest, Digest(body), origin.x,
                     origin.y, size.x, size.y, density, tiled.x, tiled.y, IsTrimmed(), soft, backdrop, haze, horizon.r,
                     horizon.g, horizon.b);
}

std::vector<SpriteSource> ReadSprites(const Path& artFolder, const Path& fileOrFolder) {
  Libraries libraries(artFolder);
  std::vector<SpriteSource> sprites;
  for (const Path& file :
       is_regular_file(fileOrFolder) ? std::vector{fileOrFolder} : FilesBelow(fileOrFolder, ".svg")) {
    // A library passed as the single file therefore gives an empty result, not an error.
    if (IsLibrary(file)) continue;
    try {
      ReadSpriteFile(file, ResourcePath(file, artFolder), libraries, sprites);
    } catch (const std::invalid_argument& fault) {
      throw SourceError(file, fault.what());
    }
  }
  return sprites;
}

}  // namespace driftshot::bake
