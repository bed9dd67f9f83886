/*
 * Builds the object that carries the game manager and the other long-lived managers. The design
 * data goes into the manager first; then a single chain adds the components and children, and
 * `Into` notes several of them in the manager's own fields. One world map is shared by the
 * templates and the `WorldMapManager`.
 */
#include "scenes/loading/GameRoot.hpp"

#include "core/GameManager.hpp"
#include "core/SaveWarning.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/EventManagerScriptable.hpp"
#include "core/events/GameEvent.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/tools/GameTools.hpp"
#include "data/design/ArsenalItemCollectionSO.hpp"
#include "data/design/BasicEconomy.hpp"
#include "data/design/LootboxScriptable.hpp"
#include "data/design/TemplateList.hpp"
#include "data/design/WorldMap_SO.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/DataController.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Panels.hpp"
#include "scenes/loading/Sounds.hpp"
#include "scenes/loading/StartUpSteps.hpp"
#include "scenes/templates/Templates.hpp"

namespace driftshot {

namespace {

// Adds one named event for each cue, so a cue has to be in `Cues::kAll` to get onto this list.
void ListCues(EventManagerScriptable& bus) {
  for (const std::string_view cue : Cues::kAll) bus.AllEventsInList.push_back(GameEvent::Named(cue));
}

// Fills the manager's data fields. The worlds come in from outside because the caller needs the
// same pointer again for the `WorldMapManager`.
void GiveDesignData(GameManager& game, const std::shared_ptr<WorldMap_SO>& worlds) {
  game.GameConstants = {.FlagIDs = GameTools::GetResourcesSpriteNames("SpriteBase/Countries"),
                        .Tutorial = {.SkipStory = false, .SkipTutorial = false}};
  game.Player = std::make_shared<PlayerDataSO>();
  game.BacicEconomy = std::make_shared<BasicEconomy>(BasicEconomy::Load());
  game.LootBoxSOHelper = std::make_shared<LootboxScriptable>();
  game.ArsenalCollectionSO = std::make_shared<ArsenalItemCollectionSO>();
  game.Templates = std::make_shared<TemplateList>(AllTemplates(worlds));
  game.m_RaftSaveLoad = std::make_shared<Raft_Save_Load>();
  // This only stores the functions; none of the steps runs here.
  game.StartUp = StartUpSteps();
}

}  // namespace

Builder GameRoot() {
  const Builder root = Build("GameManager").With<GameManager>();
  // A reference to the component on the root, through which the chain below fills in its fields.
  GameManager& game = *root.Get<GameManager>();
  const auto worlds = std::make_shared<WorldMap_SO>(AllWorlds());
  GiveDesignData(game, worlds);

  // The chain starts after the design data is in place, so components added here find it already
  // set.
  return root.With<GameServiceController>()
      .With<DataController>()
      .Into(game.DataController)
      .With<EventManager>()
      .Into(game.Eventmanager)
      .With<EventManagerScriptable>(ListCues)
      .Into(game.EventManagerScriptable)
      .With<LocaleManager>()
      .With<SaveWarning>()
      .With<LeaderboardManager>()
      .With<WorldMapManager>([&](WorldMapManager& map) { map.WorldMapSO = worlds; })
      .Child(Sounds().Into(game.SoundManager))
      .Child(Kit::ScreenCanvas("DebugCanvas", CanvasOrders::Debug).Into(game.DebugCanvasRect));
}

}  // namespace driftshot
