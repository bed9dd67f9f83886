/*
 * Stages three moments of a battle, each by a script that sets the career and the raft, starts the
 * battle and waits before the picture is taken.
 */
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

const GalleryPicture kAiming("battle-aiming", "the player pulls back for a shot", [](Playtester& tester) {
  tester.Run("career 4 3\n raft 1 1 2\n battle player\n aim 38 66\n wait 0.6");
});

// The zoom button is tapped once the turn has begun.
const GalleryPicture kBothRafts("battle-overview", "both rafts through the binoculars", [](Playtester& tester) {
  tester.Run("career 9 8\n raft 2 2 1\n battle player\n wait-turn\n tap _ZoomButton\n wait 2");
});

const GalleryPicture kSwap("battle-swap", "the free cells that a member can walk to", [](Playtester& tester) {
  tester.Run("career 4 3\n raft 0 1 1\n battle player\n wait-turn\n tap _Swap_Position\n wait 0.5");
});

}  // namespace
}  // namespace driftshot
