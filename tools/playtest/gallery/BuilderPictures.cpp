/*
 * Registers pictures of the raft builder, each as a function that plays a short script of playtest
 * commands. Four of them start from the raft that OpenOnFortress gives, and the other two set up a
 * career of their own. Gallery.cpp takes the screenshot as soon as the function returns, so the
 * last wait in a script picks the moment that is shown.
 */
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

// Gives the raft and the loose pieces before open-builder, so that the builder opens with them
// already there.
void OpenOnFortress(Playtester& tester) {
  tester.Run(R"(career 9 6
                money 1500
                give-raft Wood "......" "==.1.." "L<.|.>" "#I0I2I"
                give-pieces WOOD_BOX_1x1 2
                open-builder)");
}

const GalleryPicture kFirst("builder-first", "a new player's raft, and a locked material", [](Playtester& tester) {
  tester.Run("career 1 1\n open-builder\n tap WoodLockButton\n wait 0.3");
});

const GalleryPicture kPieces("builder-pieces", "unpaid pieces, and one over a good cell", [](Playtester& tester) {
  OpenOnFortress(tester);
  // The carry comes last, since it leaves the piece in hand for the shot.
  tester.Run("put BOX_1x2 4,0\n put TRIANGLE_LEFT 0,3\n wait 2\n carry BOX_1x1 1,3");
});

const GalleryPicture kThrowing("builder-throwing", "a piece about to be thrown off", [](Playtester& tester) {
  OpenOnFortress(tester);
  tester.Run("carry 5,0 sea\n wait 0.3");
});

const GalleryPicture kHulls("builder-hulls", "a hull on its way to the raft", [](Playtester& tester) {
  tester.Run(R"(career 9 2
                money 1500
                open-builder
                tap HullSizeToggle
                tap-listed PLASTIC_M
                tap BuyShopButton
                carry PLASTIC_M 2,1
                wait 0.3)");
});

const GalleryPicture kStickers("builder-stickers", "stickers, and one that is for sale", [](Playtester& tester) {
  OpenOnFortress(tester);
  tester.Run(R"(tap RaftStickersToggle
                tap-listed LIFEBUOY
                tap BuyShopButton
                put LIFEBUOY 3,1
                put LIFEBUOY 0,0
                tap-listed ANCHOR
                wait 0.3)");
});

const GalleryPicture kCleared("builder-cleared", "everything going overboard", [](Playtester& tester) {
  OpenOnFortress(tester);
  tester.Run("tap RaftBuildClearButton\n tap CleanRaftPanel/PositiveButton\n wait 0.7");
});

}  // namespace
}  // namespace driftshot
