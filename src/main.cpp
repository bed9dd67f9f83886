/*
 * Hands the engine the title, icon and start function, and returns its result as the exit code.
 */
#include "engine/host/Application.hpp"
#include "scenes/Game.hpp"

int main() {
  return driftshot::Run(
      {.title = "Driftshot", .programName = "driftshot", .icon = "SpriteBase/AppIcon", .start = driftshot::StartGame});
}
