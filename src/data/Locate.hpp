#pragma once

namespace driftshot {

class DataController;
class GameServiceController;
class PlayerDataSO;

/// Short ways to the game manager's data objects, for files that need nothing else of it.
namespace Locate {

PlayerDataSO& Player();
GameServiceController& Services();
DataController& Data();

}  // namespace Locate
}  // namespace driftshot
