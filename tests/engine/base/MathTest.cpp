/*
 * Checks float rounding at a whole number, and joining, intersecting and enclosing rectangles,
 * shared edges included.
 */
#include "engine/base/Math.hpp"

#include <gtest/gtest.h>

namespace driftshot {

TEST(Math, DamageRoundsInSinglePrecision) {
  // As a float, 1.6 is a little too large: in double precision the product is about 16.0000002 and
  // would round up to 17, in single precision it is exactly 16. Volatile keeps the compiler from
  // working it out beforehand.
  volatile float factor = 1.6f;
  EXPECT_EQ(CeilToInt(10 * factor), 16);
}

TEST(Math, RectanglesJoinMeetAndHoldOneAnother) {
  const Rect wide{{0.f, 0.f}, {4.f, 2.f}};
  const Rect tall{{3.f, -1.f}, {5.f, 1.f}};
  const Rect apart{{6.f, 6.f}, {7.f, 8.f}};

  EXPECT_EQ(Union(wide, tall), (Rect{{0.f, -1.f}, {5.f, 2.f}}));
  EXPECT_EQ(Union(wide, Vec2(-1.f, 3.f)), (Rect{{-1.f, 0.f}, {4.f, 3.f}}));
  EXPECT_EQ(Intersection(wide, tall), (Rect{{3.f, 0.f}, {4.f, 1.f}}));
  // Apart, they share an empty rectangle, never one turned inside out.
  const Rect none = Intersection(wide, apart);
  EXPECT_EQ(none.Size(), Vec2(0.f));

  EXPECT_TRUE(Encloses(wide, wide));
  EXPECT_TRUE(Encloses(Union(wide, tall), tall));
  EXPECT_FALSE(Encloses(wide, tall));
  EXPECT_FALSE(Encloses(wide, Union(wide, apart)));
}

}  // namespace driftshot
