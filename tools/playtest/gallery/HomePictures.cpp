/*
 * Pictures of the home screen and of what opens over it. Every entry pairs a name and a help text
 * with a function that brings the player into a certain state by script, comes home, opens the
 * wanted window and waits until the moment worth showing. Most windows are reached by taps, as a
 * player would; two raft panels and the prize are opened by direct calls on the running menus,
 * after a script has reached the screen they need.
 */
#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/design/TemplateList.hpp"
#include "data/rewards/Reward.hpp"
#include "engine/scene/SceneObject.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/cells/LootBoxPrize.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

const GalleryPicture kHome("home", "the home screen of a new player",
                           [](Playtester& tester) { tester.Run("come-home\n wait 1"); });

const GalleryPicture kVeteran("home-veteran", "the home screen with a large raft", [](Playtester& tester) {
  tester.Run(
      "career 12 6\n money 12450 80\n raft 1 2 3\n booster ROCKET 0\n booster GRENADE 1\n set-world 2 3\n come-home");
  // The charge is followed by a second come-home, so the picture shows a home screen that was
  // entered after the charge was made.
  tester.Run("charge-team-attack\n come-home\n wait 1.5");
});

const GalleryPicture kMenu("home-menu", "the slide menu, in German", [](Playtester& tester) {
  tester.Run("language-unless-chosen de\n come-home\n tap OpenMenuButton\n wait 1");
});

const GalleryPicture kMap("home-map", "the world map at the current world", [](Playtester& tester) {
  tester.Run("set-world 4 2\n come-home\n tap WorldMapButton\n wait 1.5");
});

const GalleryPicture kMapAhead("home-map-ahead", "the world map at a world still to come", [](Playtester& tester) {
  // The same state and path as home-map, and then one step to the right of the current world.
  tester.Run("set-world 4 2\n come-home\n tap WorldMapButton\n wait 1.5\n tap RightButton\n wait 2");
});

// Starts from the same state as home-welcome. Here 0.2 seconds catch the voyage early, while
// home-welcome waits for the window that follows it, however long the voyage takes.
const GalleryPicture kVoyage("home-voyage", "sailing to the next world",
                             [](Playtester& tester) { tester.Run("set-world 1 4\n come-home\n wait 0.2"); });

const GalleryPicture kWelcome("home-welcome", "the welcome to a new world", [](Playtester& tester) {
  tester.Run("set-world 1 4\n come-home\n wait-for WorldMapRewardWindow\n wait 1");
});

const GalleryPicture kClear("home-clear-raft", "the question before the raft is cleared", [](Playtester& tester) {
  tester.Run("career 9 5\n no-guidance\n come-home\n tap EditRaftButton\n wait 0.5");
  // Opened by a call and not by a tap. The raft editor comes first, with half a second to open.
  HomeScreenMenu::Current().OpenCleandRaftPanel();
  tester.Wait(0.5f);
});

const GalleryPicture kNotReady("home-raft-not-ready", "the warning that the raft is not ready to leave",
                               [](Playtester& tester) {
                                 tester.Run("career 9 5\n no-guidance\n come-home\n tap EditRaftButton\n wait 0.5");
                                 // Switched on directly, so the warning shows whether or not this
                                 // raft is ready.
                                 HomeScreenMenu::Current()._RaftBuild.NotEnoughCrewMembersPanel->SetActive(true);
                                 tester.Wait(0.5f);
                               });

const GalleryPicture kPrize("home-prize", "the panel that reveals one prize", [](Playtester& tester) {
  tester.Run("come-home");
  const auto panel =
      GameManager::Instance().Templates->LootBoxPrize.Instantiate({.parent = PopUpManager::Instance().Object()});
  // The reward is filled in by hand and handed to the panel, so no loot box has to be opened to
  // show three rockets.
  const Reward rockets{.ItemId = "ROCKET", .Type = RewardType::Booster, .Amount = 3, .Icon = "SpriteBase/Items/rocket"};
  panel->Get<LootBoxPrize>()->InitLootBoxPrize(rockets, {}, {}, [] {});
  tester.Wait(1.f);
});

}  // namespace

}  // namespace driftshot
