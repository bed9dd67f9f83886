/*
 * Takes and prints the figures that the game is held to. The four measured in child processes come
 * first, because the frames and pictures after them start graphics in this process.
 */
#include "playtest/bench/Budgets.hpp"

#include "playtest/bench/Benchmark.hpp"

namespace driftshot {

void ReportBudgets() {
  const Comparison firstFrame = FirstFrameMilliseconds();
  const Comparison memory = PeakMegabytes();
  const Comparison frameProcessor = FrameProcessorMilliseconds();
  const double growth = MegabytesGainedOverMatches();

  Report("battle_frame_p99_ms", TeamAttackFrames().p99);
  Report("home_frame_p99_ms", ArsenalFrames().p99);
  const PictureCost picture = DearestPicture();
  Report("draw_calls_max", picture.drawCalls);
  Report("overdraw_max", picture.overdraw);
  Report("scene_change_max_ms", LongestSceneChange());
  // Dividing by the empty window's time takes out much of the machine's own speed: 300 ms against
  // 100 ms gives 3.
  Report("first_frame_ratio", firstFrame.game / firstFrame.empty);
  Report("frame_cpu_ratio", frameProcessor.game / frameProcessor.empty);
  Report("extra_rss_mb", memory.game - memory.empty);
  Report("rss_growth_mb", growth);
}

}  // namespace driftshot
