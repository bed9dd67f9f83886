#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Services.hpp"
#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/render/PaintPlan.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "playtest/Registry.hpp"
#include "playtest/bench/Benchmark.hpp"
#include "playtest/bench/Budgets.hpp"

namespace driftshot {
namespace {

/// While it exists, builds each frame's draw list and notes the frame's processor time.
class FrameTimer : public Tracked {
 public:
  FrameTimer() {
    Service<FrameLoop>().On(Phase::Completions).Add(this, [this] { m_Began = ProcessorMilliseconds(); });
    Service<FrameLoop>().On(Phase::Draw).Add(this, [this] { PlanPictures(); });
    Service<FrameLoop>().On(Phase::Finish).Add(this, [this] { m_Times.push_back(ProcessorMilliseconds() - m_Began); });
  }

  FrameTimes Summary() {
    std::ranges::sort(m_Times);
    return {m_Times.at(m_Times.size() / 2), m_Times.at(m_Times.size() * 99 / 100), m_Times.back()};
  }

 private:
  void PlanPictures() {
    for (const Ref<Camera>& camera : Camera::All()) {
      camera->Gather(m_List);
      m_Plan.Make(m_List);
    }
  }

  DrawList m_List;
  PaintPlan m_Plan;
  double m_Began = 0.0;
  std::vector<double> m_Times;
};

/// Draws the screen so small that rasterising it costs next to nothing. All else is as at full size.
void DrawThumbnail() {
  constexpr int kShrink = 20;
  if (Camera::Main()) CaptureCamera(*Camera::Main(), Screen::Size() / kShrink);
}

PictureCost Dearer(const PictureCost& one, const PictureCost& other) {
  return {std::max(one.drawCalls, other.drawCalls), std::max(one.overdraw, other.overdraw)};
}

PictureCost CostOfScreenNow() {
  DrawThumbnail();
  const DrawStatistics statistics = LastDrawStatistics();
  return {statistics.drawCalls, statistics.overdraw};
}

struct Visit {
  PictureCost onArrival;
  PictureCost dearest;  ///< Of all the pictures on the way, with their fades and transitions.
};

Visit GoTo(const GalleryPicture& screen) {
  constexpr int kFramesBetweenSamples = 20;
  PictureCost dearest;
  int frame = 0;
  Playtester tester;
  Service<FrameLoop>().On(Phase::Draw).Add([&] {
    if (++frame % kFramesBetweenSamples == 0) dearest = Dearer(dearest, CostOfScreenNow());
  });
  screen.run(tester);
  const PictureCost onArrival = CostOfScreenNow();
  return {onArrival, Dearer(dearest, onArrival)};
}

void ReportFrames(std::string_view name, const FrameTimes& times) {
  Report(fmt::format("{}_median_ms", name), times.median);
  Report(fmt::format("{}_p99_ms", name), times.p99);
  Report(fmt::format("{}_worst_ms", name), times.worst);
}

const Benchmark kTeamAttack("team_attack", [] { ReportFrames("frame", TeamAttackFrames()); });
const Benchmark kArsenal("arsenal", [] { ReportFrames("frame", ArsenalFrames()); });
const Benchmark kSceneChange("scene_change", [] { Report("max_ms", LongestSceneChange()); });

const Benchmark kScreens("screens", [] {
  for (const auto& [name, screen] : GalleryPicture::All()) {
    const Visit visit = GoTo(*screen);
    Report(name + "_draw_calls", visit.onArrival.drawCalls);
    Report(name + "_overdraw", visit.onArrival.overdraw);
    Report(name + "_draw_calls_on_the_way", visit.dearest.drawCalls);
    Report(name + "_overdraw_on_the_way", visit.dearest.overdraw);
  }
});

}  // namespace

FrameTimes TeamAttackFrames() {
  Playtester tester;
  tester.Run("career 9 9\n raft 1 2 0\n charge-team-attack\n battle player 0 2 1\n wait-turn");
  FrameTimer timer;
  tester.Run("tap TeamAttackButton\n fire\n wait-volley 3\n charge-opponent\n wait-round 2");
  return timer.Summary();
}

FrameTimes ArsenalFrames() {
  constexpr int kSweeps = 10;
  Playtester tester;
  tester.Run("career 12 9\n no-guidance\n come-home\n tap BoosterCell\n tap SkinsTabToggle\n wait 1");
  const Vec2 middle = tester.Locate("SkinsScroller");
  const Vec2 reach(0.f, Screen::Size().y * 0.2f);
  FrameTimer timer;
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    const Vec2 way = sweep % 4 < 2 ? reach : -reach;
    tester.Drag(middle - way, middle + way);
    tester.Wait(0.6f);
  }
  return timer.Summary();
}

namespace {

/// The real time of each scene change on a way through the game, in the order they come: from the end of the old
/// scene's last frame to the end of the frame at which the new one has arrived. The pictures that a change reads are
/// read on threads of their own while the game waits for them, so the time is taken on the wall clock. The playtest
/// lets no time pass while the game waits for its own reasons, such as fades and the loading screen's bar.
std::vector<double> SceneChangeTimes() {
  std::vector<double> times;
  double lastEnded = RealMilliseconds();
  bool changed = false;
  Playtester tester;
  // The graphics start before the first scene, as they do with a window.
  CaptureScreen();
  Service<SceneLoader>().onUnloaded.Add([&](int) { changed = true; });
  Service<FrameLoop>().On(Phase::Draw).Add(DrawThumbnail);
  // A scene has arrived once it has been built, has settled and has drawn everything that it opens with.
  constexpr int kFramesToArrive = 3;
  int framesSinceChange = 0;
  Service<FrameLoop>().On(Phase::Finish).Add([&] {
    if (changed && ++framesSinceChange < kFramesToArrive) return;
    const double began = std::exchange(lastEnded, RealMilliseconds());
    if (std::exchange(changed, false)) times.push_back(lastEnded - began);
    framesSinceChange = 0;
  });
  tester.Run(R"(career 20 10
                raft 1 2 0
                no-guidance
                come-home
                tap PlayButton
                end-match won
                tap GoToMainMenuButton
                wait-scene MainMenu
                wait 0.1)");
  return times;
}

}  // namespace

double LongestSceneChange() {
  // Each change at its quickest of a few ways through, so that other work on the machine counts for little.
  constexpr int kWays = 3;
  std::vector<double> quickest = SceneChangeTimes();
  for (int way = 1; way < kWays; ++way) {
    const std::vector<double> times = SceneChangeTimes();
    if (times.size() != quickest.size()) throw std::runtime_error("the way through the game changed between runs");
    for (std::size_t change = 0; change < times.size(); ++change) {
      quickest[change] = std::min(quickest[change], times[change]);
    }
  }
  return quickest.empty() ? 0.0 : std::ranges::max(quickest);
}

PictureCost DearestPicture() {
  PictureCost dearest;
  for (const auto& [name, screen] : GalleryPicture::All()) dearest = Dearer(dearest, GoTo(*screen).dearest);
  return dearest;
}

}  // namespace driftshot
