/*
 * Reads the worlds' records from the design data and makes a map entry of each, in the order of
 * the file. Titles and colours are converted at once, while scenery is stored as callables that
 * build it only when asked.
 */
#include "engine/base/Services.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/storage/JsonRecord.hpp"
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/worlds/WorldScenery.hpp"

namespace driftshot {
namespace {

using TitleColor = WorldMap_SO::Maps::TitleColor;

TitleColor TitleColorNamed(std::string_view name) {
  constexpr std::array<std::string_view, 6> kNames = {"Red", "Purple", "Orange", "Blue", "Green", "Pink"};
  // The names must stay in the order of the enum, because the index becomes the value: "Green"
  // gives 4. An unknown name is found at 6, which wraps round to 0, the place of "Red".
  return static_cast<TitleColor>((std::ranges::find(kNames, name) - kNames.begin()) % kNames.size());
}

std::vector<Color> ColorsOf(const std::vector<std::string>& hexes) {
  std::vector<Color> colors;
  for (const std::string& hex : hexes) colors.push_back(ColorOf(hex));
  return colors;
}

WorldMap_SO::Maps MapOf(const WorldLook& look) {
  // Each lambda copies the look, since the list of records is gone once `AllWorlds` returns. The
  // battle's pair holds the coast as drawn first, then the mirrored one.
  return {.GameServiceName = look.Name,
          .MapTitle = look.Name,
          .MapObjectPrefab = [look] { return MapScenery(look); },
          .InGameMapObjectPrefab = {[look] { return BattleScenery(look, Coast::AsDrawn); },
                                    [look] { return BattleScenery(look, Coast::Mirrored); }},
          ._TitleColor = TitleColorNamed(look.TitleColor),
          .SkyColorTop = ColorOf(look.SkyTop),
          .SkyColorBot = ColorOf(look.SkyBottom),
          .WaterColorFront = ColorsOf(look.WaterFront),
          .WaterColorMid = ColorsOf(look.WaterMid),
          .WaterColorBack = ColorsOf(look.WaterBack)};
}

}  // namespace

WorldMap_SO AllWorlds() {
  WorldMap_SO worlds;
  const auto looks = FromJsonText<std::vector<WorldLook>>(Service<Resources>().ReadText("Design/WorldLooks").value());
  for (const WorldLook& look : looks) worlds._Maps.push_back(MapOf(look));
  worlds.TitleColorSprites = Sprite::AllIn("Worlds/Titles");
  worlds.BubbleUnselected = "Worlds/Bubbles/Unselected";
  worlds.BubbleSelected = "Worlds/Bubbles/Selected";
  return worlds;
}

}  // namespace driftshot
