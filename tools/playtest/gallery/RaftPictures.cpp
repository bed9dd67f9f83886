/*
 * Two pictures of the same raft, one whole inside a panel and one damaged in a battle. Both hand
 * the raft over by script before the screen that shows it is opened.
 */
#include "playtest/Registry.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/raft/RaftTemplates.hpp"

namespace driftshot {
namespace {

// A raw string, so the quotes around the rows reach the script, where they mark each row as one
// word.
constexpr std::string_view kFortress = R"(give-raft Wood ".0...." "==.1.." "L<.|.>" "#I2I#I")";

const GalleryPicture kPreview("raft-preview", "the player's raft in a panel", [](Playtester& tester) {
  tester.Run(kFortress);
  tester.Run("skip-to MainMenu");
  Kit::ScreenCanvas("Preview", 100).Children({Kit::Backdrop(), RaftPreviewPanel()}).Spawn();
  tester.Wait(0.5f);
});

const GalleryPicture kBattered("raft-battered", "cracked pieces, and one that is breaking", [](Playtester& tester) {
  tester.Run("career 9 5\n no-guidance");
  tester.Run(kFortress);
  // The first four hits get 1.5 seconds to settle into cracks. The last one gets only 0.25, so its
  // piece is caught while it is still breaking; a longer wait would miss that.
  tester.Run(R"(battle player
                wait-turn
                damage-raft 0 150
                damage-raft 0 120 1
                damage-raft 0 40 3
                damage-raft 0 60 4
                wait 1.5
                damage-raft 0 130 5
                wait 0.25)");
});

}  // namespace
}  // namespace driftshot
