#pragma once

#include <filesystem>

#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/EventManagerScriptable.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/design/BasicEconomy.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/DataController.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "scenes/Game.hpp"

namespace driftshot {

/// Runs the data start-up on the save in a folder, under a game manager that is switched off and so brings up no scene
/// and no screen. For benchmarks and tests.
inline void StartDataLayer(const std::filesystem::path& saveFolder) {
  Service<KeyValueStore>().Open(saveFolder);
  ProvideUpwardServices();

  Ref<GameManager> game;
  Build("GameManager")
      .With<GameManager>()
      .Disabled()
      .Into(game)
      .With<EventManager>()
      .Into(game->Eventmanager)
      .With<SoundManager>()
      .Into(game->SoundManager)
      .With<EventManagerScriptable>()
      .Into(game->EventManagerScriptable)
      .With<DataController>()
      .Into(game->DataController)
      .With<GameServiceController>()
      .Into(game->GameServiceClr)
      .With<LeaderboardManager>()
      .With<WorldMapManager>()
      .Spawn();
  game->GameConstants.FlagIDs = {"AD", "DE", "TR"};
  game->Player = std::make_shared<PlayerDataSO>();
  game->BacicEconomy = std::make_shared<BasicEconomy>(BasicEconomy::Load());
  game->m_RaftSaveLoad = std::make_shared<Raft_Save_Load>();
  StoredInstance<GameManager>() = game;

  game->DataController->InitData();
  HighlighterManager::Instance().Initialize();
}

}  // namespace driftshot
