/*
 * Checks that LooksOfName works out flag and faces from the name and the list sizes alone, so that
 * a name keeps its looks and different names rarely share them.
 */
#include "battle/setup/OpponentLooks.hpp"

#include <set>

#include <gtest/gtest.h>

namespace driftshot {
namespace {

TEST(OpponentLooksTest, ANameComesBackWithItsLooksAndNamesDiffer) {
  constexpr int kFlags = 200;
  constexpr int kSkins = 40;
  EXPECT_EQ(LooksOfName("Salty Sue", kFlags, kSkins), LooksOfName("Salty Sue", kFlags, kSkins));

  std::set<int> flags;
  std::set<int> faces;
  for (const char* name :
       {"Barnacle Bo", "Captain Kipper", "Dinghy Dora", "Old Man Mussel", "Plank Hank", "Salty Sue"}) {
    const PremadeLooks looks = LooksOfName(name, kFlags, kSkins);
    flags.insert(looks.flag);
    faces.insert(looks.skins.front());
    // The last entry of a list is left out: 200 flags give 198 at most, 40 skins 38.
    EXPECT_LT(looks.flag, kFlags - 1) << name;
    for (const int skin : looks.skins) EXPECT_LT(skin, kSkins - 1) << name;
  }
  // Among six names, one shared flag and two shared faces are tolerated.
  EXPECT_GE(flags.size(), 5u);
  EXPECT_GE(faces.size(), 4u);

  // As with a random draw, a list of one gives its only entry.
  EXPECT_EQ(LooksOfName("Salty Sue", 1, 1), PremadeLooks{});
}

}  // namespace
}  // namespace driftshot
