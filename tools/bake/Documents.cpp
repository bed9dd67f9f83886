/*
 * Brings JSON tables, translations, fonts, credits and licences into the baked folder with their
 * bytes unchanged. JSON files and fonts are also listed as resources, while credits and licences
 * are only written.
 */
#include "bake/Documents.hpp"

#include <nlohmann/json.hpp>

namespace driftshot::bake {
namespace {

void BakeJsonFolder(const Path& folder, const std::string& prefix, BakedFolder& baked) {
  for (const Path& source : FilesBelow(folder, ".json")) {
    const std::string contents = ReadFile(source);
    // Parsing is only a check, so its result is dropped. The parser does not know the file's name,
    // so its fault is thrown again with it.
    try {
      std::ignore = nlohmann::json::parse(contents);
    } catch (const nlohmann::json::exception& fault) {
      throw SourceError(source, fault.what());
    }
    // With the prefix "Text/", `text/en.json` gets the path `Text/en` and the file
    // `data/Text/en.json`.
    const std::string path = prefix + ResourcePath(source, folder);
    const std::string file = fmt::format("data/{}.json", path);
    baked.AddResource(source, "text", path, file);
    baked.Write(file, contents);
  }
}

}  // namespace

void BakeTexts(const Path& assets, BakedFolder& baked) {
  BakeJsonFolder(assets / "data", "", baked);
  BakeJsonFolder(assets / "text", "Text/", baked);
}

void BakeFonts(BakedFolder& baked) {
  for (const std::string weight : {"Black", "ExtraBold"}) {
    const Path source = fmt::format("/usr/share/fonts/opentype/mplus/Mplus2-{}.otf", weight);
    const std::string file = "fonts/" + source.filename().string();
    baked.AddResource(source, "font", "Fonts/" + weight, file);
    baked.Write(file, ReadFile(source));
  }
}

void BakeCredits(const Path& assets, BakedFolder& baked) {
  for (const std::string_view package : {"fonts-mplus", "iso-flags-svg", "fluidr3mono-gm-soundfont"}) {
    baked.Write(fmt::format("licences/{}.txt", package), ReadFile(fmt::format("/usr/share/doc/{}/copyright", package)));
  }
  // Only this file may be absent: a missing licence makes `ReadFile` throw.
  if (exists(assets / "CREDITS.md")) baked.Write("CREDITS.md", ReadFile(assets / "CREDITS.md"));
}

}  // namespace driftshot::bake
