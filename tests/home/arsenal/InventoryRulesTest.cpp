/*
 * Checks the rules for inventory cells as plain functions, without a scene. A table pairs item
 * states with the expected foot and with whether the item can be lifted; the second test probes
 * where a drag counts as sideways.
 */
#include "home/arsenal/InventoryRules.hpp"

#include <gtest/gtest.h>

namespace driftshot {
namespace {

TEST(InventoryRulesTest, ACellShowsAndLetsGoOfWhatItsKindAllows) {
  using enum ItemType;
  using enum CellLook::Foot;
  struct Case {
    ItemType type;
    bool unlocked;
    int copies;
    int price;
    int level;
    CellLook look;
    bool lifts;
  };
  // Level 3 lies between the table's cases: a locked weapon that needs 4 shows the level, one that
  // needs 3 the tech tree, and two owned copies show their count whatever the level.
  constexpr int kPlayerLevel = 3;
  const Case cases[] = {
      {Weapon, true, 0, 50, 1, {Price, 50}, false},    {Weapon, false, 0, 50, 4, {Level, 4}, false},
      {Weapon, false, 0, 50, 3, {TechTree}, false},    {Weapon, false, 2, 50, 4, {Count, 2}, true},
      {Skin, false, 0, 50, 3, {Level, 3}, false},      {RaftPiece, false, 0, 50, 1, {Price, 50}, true},
      {RaftPiece, true, 0, 0, 1, {Blank}, true},       {RaftHull, true, 1, 50, 1, {Owned}, true},
      {RaftHull, false, 1, 50, 4, {Level, 4}, false},  {Stickers, true, 0, 0, 1, {Price, 0}, true},
      {Stickers, false, 0, 50, 4, {Price, 50}, false}, {Emojies, false, 1, 50, 4, {Level, 4}, false},
  };
  for (const Case& it : cases) {
    // The loop variable is a reference, so the subtraction gives the row's index for the failure
    // message.
    SCOPED_TRACE(&it - cases);
    const InventoryItemData item{.ItemType = it.type,
                                 .Price = it.price,
                                 .LevelRequirement = it.level,
                                 .ItemIsUnlocked = it.unlocked,
                                 .isOwned = it.copies > 0,
                                 .ItemAmount = it.copies};
    EXPECT_EQ(CellLookOf(item, 0, kPlayerLevel), it.look);
    EXPECT_EQ(CanBeLifted(item), it.lifts);
  }
}

TEST(InventoryRulesTest, ACrookedFlickAlongTheListIsNotSideways) {
  EXPECT_FALSE(IsSideways({1.9f, 0.f}, 2.f));
  // The limit itself counts, in either direction. Beyond it, 8 against 9 is still sideways, but 4
  // against 40 is not.
  EXPECT_TRUE(IsSideways({-2.f, 0.f}, 2.f));
  EXPECT_TRUE(IsSideways({-8.f, 9.f}, 2.f));
  EXPECT_FALSE(IsSideways({4.f, 40.f}, 2.f));
}

}  // namespace
}  // namespace driftshot
