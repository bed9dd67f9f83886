#include "engine/base/Math.hpp"

#include <gtest/gtest.h>

namespace driftshot {

TEST(Math, DamageRoundsInSinglePrecision) {
  volatile float factor = 1.6f;
  EXPECT_EQ(CeilToInt(10 * factor), 16);
}

}  // namespace driftshot
