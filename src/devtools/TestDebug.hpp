#pragma once

#include "core/tools/GameTools.hpp"
#include "data/rewards/BaseReward.hpp"
#include "effects/Configured.hpp"

namespace driftshot {

struct TestDebugSettings {
  GameTools::DropType ItemToDrop = GameTools::DropType::LootBox;
};

/// Shows boxes and world rewards on demand, on the home screen.
class TestDebug : public Configured<TestDebugSettings> {
 public:
  using Configured::Configured;

  void ShowDrop();
  void GetWorldMapInfo();
  void OpenWorldMapsGifts();
  /// Logs and shows the second world's reward, with its boxes opened. It grants nothing.
  RewardList GenerateRewardsFromID();
};

/// Makes one reward of each class, and notes what each takes itself for.
class RewardClassTest : public Component {
 public:
  void test();

  RewardList rewards;

 private:
  void OnStart() override { test(); }
};

}  // namespace driftshot
