// Each world's backdrop by itself, as the battle's camera sees it.
#include <fmt/format.h>

#include "data/player/WorldMapManager.hpp"
#include "engine/base/Services.hpp"
#include "engine/scene/World.hpp"
#include "playtest/Registry.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/templates/worlds/SeaAndSky.hpp"

namespace driftshot {
namespace {

// Replaces whatever is on show with the backdrop of one stage. The first call goes to the main
// menu; when a WorldView already exists, that step is skipped and the old view is simply unloaded,
// which lets a script show several backdrops in a row.
void ShowWorld(Playtester& tester, int stage, Vec2 camera, float size) {
  if (!FindObject("WorldView")) tester.Run("skip-to MainMenu");
  Service<World>().UnloadScene();
  // Must come before BattleBackdrop(), which is given no stage itself and so depends on the
  // current one.
  WorldMapManager::Instance().SetCurrentStage(stage);
  Build("WorldView").Children({MainCamera(size).At(camera), BattleBackdrop()}).Spawn();
  tester.Wait(0.2f);
}

// The camera's values can be left out from the right. With just a stage the camera stands at (0,
// 2.4) with size 6; "backdrop 4 2" moves it to x = 2 and keeps the rest. The gallery below uses
// its own, wider view instead.
const ScriptCommand kBackdrop(
    "backdrop STAGE [X Y SIZE]", "shows a world's backdrop alone, from that camera",
    [](Playtester& tester, const Arguments& words) {
      ShowWorld(tester, words.Integer(0), {words.NumberOr(1, 0.f), words.NumberOr(2, 2.4f)}, words.NumberOr(3, 6.f));
    });

// Pads the stage to two digits, so 1 becomes world-01-beach and 12 becomes world-12-candy-land,
// and sorting by name keeps the worlds in order.
GalleryPicture PictureOf(int stage, std::string_view name, std::string help) {
  return {fmt::format("world-{:02}-{}", stage, name), std::move(help), [stage](Playtester& tester) {
            ShowWorld(tester, stage, {0.f, 3.6f}, 7.5f);
          }};
}

// The number is the stage handed to WorldMapManager, so it has to match the world that the name
// and the text describe.
const GalleryPicture kWorlds[] = {
    PictureOf(1, "beach", "a lighthouse and a pleasure pier"),
    PictureOf(2, "caribbean", "a pirates' cove"),
    PictureOf(3, "mediterranean", "a painted village on its cliff"),
    PictureOf(4, "greece", "a temple, blue domes and a windmill"),
    PictureOf(5, "turkey", "domes and balloons at sunset"),
    PictureOf(6, "germany", "a castle above a river, in autumn"),
    PictureOf(7, "nordic", "a fjord under the northern lights"),
    PictureOf(8, "antarctica", "icebergs and penguins"),
    PictureOf(9, "japan", "a volcano, a pagoda and cherry blossom"),
    PictureOf(10, "usa", "a city's harbour at dusk"),
    PictureOf(11, "swamp", "a witch's hut among the fireflies"),
    PictureOf(12, "candy-land", "a castle of cake"),
};

}  // namespace
}  // namespace driftshot
