/*
 * Puts an unpaid piece on a raft in the builder and plays the outcomes of a rewarded film by
 * calling its callbacks directly.
 */
#include <gtest/gtest.h>

#include "core/menus/WaitTransactionController.hpp"
#include "home/builder/Carrying.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "playtest/Playtester.hpp"

namespace driftshot {
namespace {

TEST(RaftBuildShopTest, AFilmClearsTheDebtOnlyIfItIsRewardedAndOnlyOnce) {
  Playtester tester;
  tester.Run(R"(career 9 5
                give-raft Plastic "....." "....." "..012"
                open-builder
                put BOX_1x2 0,0)");
  HomeScreenRaftBuildComponent& builder = BuilderPanel();

  builder.WatchAdForRaft();
  // A failed film must end the waiting screen but leave the debt.
  builder.OnRaftPurchaseAdFail();
  EXPECT_FALSE(WaitTransactionController::Instance().IsActive());
  EXPECT_GT(builder.GetItemCostValue(), 0);

  builder.OnRaftPurchaseAdSuccess();
  EXPECT_EQ(builder.GetItemCostValue(), 0);

  tester.Run("put BOX_1x2 1,0");
  // This success has no film before it, so the new debt must stay.
  builder.OnRaftPurchaseAdSuccess();
  EXPECT_GT(builder.GetItemCostValue(), 0);
}

}  // namespace
}  // namespace driftshot
