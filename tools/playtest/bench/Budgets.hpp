#pragma once

// The figures that the game is held to. docs/speed.md says how each is taken, and what it may be.
namespace driftshot {

struct FrameTimes {
  double median = 0.0;
  double p99 = 0.0;
  double worst = 0.0;
};

FrameTimes TeamAttackFrames();
FrameTimes ArsenalFrames();
double LongestSceneChange();

struct PictureCost {
  int drawCalls = 0;
  float overdraw = 0.f;
};

PictureCost DearestPicture();

/// Something measured of the game, and of a window that shows nothing.
struct Comparison {
  double game = 0.0;
  double empty = 0.0;
};

// These start processes of their own, and so must run before anything has started graphics in this one.
Comparison FirstFrameMilliseconds();
/// The processor time of a drawn frame, counting every thread of the process, in a battle and in an empty window.
Comparison FrameProcessorMilliseconds();
Comparison PeakMegabytes();
double MegabytesGainedOverMatches();

void ReportBudgets();

}  // namespace driftshot
