#include <cstdlib>
#include <fstream>
#include <limits>
#include <vector>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Services.hpp"
#include "engine/host/Application.hpp"
#include "engine/host/Device.hpp"
#include "engine/host/Window.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "playtest/Playtester.hpp"
#include "playtest/bench/Benchmark.hpp"
#include "playtest/bench/Budgets.hpp"
#include "scenes/Game.hpp"

namespace driftshot {
namespace {

constexpr std::string_view kToTheFirstBattle = "career 20 10\n raft 1 2 0\n no-guidance\n come-home\n tap PlayButton";

/// The window in which a frame's processor time is compared with an empty one's, and the frames that are counted.
constexpr glm::ivec2 kMeasuredWindow{1280, 720};
constexpr int kFramesWarmingUp = 20;
constexpr std::size_t kFramesMeasured = 150;

/// Takes a measurement in a process that has loaded and started nothing yet. Without a display, its window is one
/// that draws offscreen.
double InNewProcess(const std::function<double()>& measure) {
  int channel[2];
  if (pipe(channel) != 0) throw PlaytestFailure("cannot open a pipe");
  double value = 0.0;
  const pid_t child = fork();
  if (child == 0) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("ALSOFT_DRIVERS", "null", false);
    try {
      value = measure();
      _exit(write(channel[1], &value, sizeof value) == sizeof value ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(EXIT_FAILURE);
    }
  }
  close(channel[1]);
  const bool answered = read(channel[0], &value, sizeof value) == sizeof value;
  close(channel[0]);
  waitpid(child, nullptr, 0);
  if (!answered) throw PlaytestFailure("the measuring process failed");
  return value;
}

/// One of the kernel's figures for this process.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024.0;
  }
  throw PlaytestFailure(fmt::format("the system does not tell {}", field));
}

void ShowFrame() {
  DrawFrame();
  Service<Window>().Present();
}

void ShowEmptyWindow() {
  Service<Window>().Open("Empty");
  ShowFrame();
}

double TimeEmptyWindow() {
  const double began = RealMilliseconds();
  ShowEmptyWindow();
  return RealMilliseconds() - began;
}

/// The processor time of the whole process for a frame that the work draws, the median of some once others have
/// warmed up: a frame of the driver's waits on its threads, whose time other programs on the machine can stretch.
class FrameProcessorTimes {
 public:
  void FrameDrawn() {
    const double now = ProcessMilliseconds();
    if (++m_Frames > kFramesWarmingUp) m_Times.push_back(now - m_Last);
    m_Last = now;
  }

  double Median(const std::function<void()>& work) {
    while (m_Times.size() < kFramesMeasured) work();
    std::ranges::nth_element(m_Times, m_Times.begin() + m_Times.size() / 2);
    return m_Times[m_Times.size() / 2];
  }

 private:
  int m_Frames = 0;
  double m_Last = 0.0;
  std::vector<double> m_Times;
};

double FrameOfEmptyWindow() {
  Service<Window>().Open("Empty", kMeasuredWindow);
  FrameProcessorTimes times;
  return times.Median([&] {
    ShowFrame();
    times.FrameDrawn();
  });
}

/// A battle in which shots fly and crews move, drawn every frame.
double FrameOfABattle() {
  Playtester tester;
  Service<Window>().Open("Game", kMeasuredWindow);
  tester.Run(kToTheFirstBattle);
  tester.Run("wait-scene PlayerVSAI\n wait 1");
  FrameProcessorTimes times;
  Service<FrameLoop>().On(Phase::Draw).Add([&] {
    ShowFrame();
    times.FrameDrawn();
  });
  return times.Median([&] { tester.Run("fire\n wait 0.5"); });
}

double TimeGameStart(const std::filesystem::path& saves) {
  setenv("XDG_DATA_HOME", saves.c_str(), true);
  double shown = 0.0;
  const auto start = [&] {
    StartGame();
    Service<FrameLoop>().On(Phase::Finish).Add([&] {
      if (shown == 0.0) shown = RealMilliseconds();
      Service<Device>().RequestQuit();
    });
  };
  const double began = RealMilliseconds();
  if (Run({"Game", "game", "SpriteBase/AppIcon", start}) != EXIT_SUCCESS) throw PlaytestFailure("it did not start");
  return shown - began;
}

/// Shows the running game in a window, but only one frame in so many, since there may be no graphics card.
void ShowNowAndThen(int framesApart) {
  Service<Window>().Open("Game");
  Service<FrameLoop>().On(Phase::Draw).Add([framesApart, frame = std::make_shared<int>()] {
    if ((*frame)++ % framesApart == 0) ShowFrame();
  });
}

double PeakOfEmptyWindow() {
  ShowEmptyWindow();
  return Megabytes("VmHWM:");
}

double PeakOfAMatch() {
  Playtester tester;
  ShowNowAndThen(30);
  tester.Run(kToTheFirstBattle);
  tester.Run("wait-scene PlayerVSAI\n play-match\n wait 5");
  return Megabytes("VmHWM:");
}

double GrowthOverMatches() {
  constexpr int kWarmUpMatches = 10;
  constexpr int kMatches = 100;
  Playtester tester;
  tester.Run("set-world 12 0");
  tester.Run(kToTheFirstBattle);
  const auto megabytesAfter = [&](int matches) {
    for (int match = 0; match < matches; ++match) {
      tester.Run("end-match lost\n tap GoToMainMenuButton\n wait-scene MainMenu\n come-home\n tap PlayButton");
    }
    return Megabytes("VmRSS:");
  };
  const double warm = megabytesAfter(kWarmUpMatches);
  return megabytesAfter(kMatches) - warm;
}

void ReportComparison(std::string_view unit, const Comparison& comparison) {
  Report(fmt::format("game_{}", unit), comparison.game);
  Report(fmt::format("empty_{}", unit), comparison.empty);
}

// Cases run in the order of their names, and these have to come before any that draws.
const Benchmark kFirstFrame("_first_frame", [] { ReportComparison("ms", FirstFrameMilliseconds()); });
const Benchmark kMemory("_memory", [] { ReportComparison("mb", PeakMegabytes()); });
const Benchmark kFrameProcessor("_frame_cpu", [] { ReportComparison("ms", FrameProcessorMilliseconds()); });
const Benchmark kGrowth("_growth", [] { Report("mb", MegabytesGainedOverMatches()); });

}  // namespace

Comparison FirstFrameMilliseconds() {
  // The best of several, since whatever else the machine is doing can only add to a time.
  constexpr int kTries = 9;
  const TemporaryFolder saves;
  Comparison best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  for (int i = 0; i < kTries; ++i) {
    best.game = std::min(best.game, InNewProcess([&] { return TimeGameStart(saves.Path()); }));
    best.empty = std::min(best.empty, InNewProcess(TimeEmptyWindow));
  }
  return best;
}

Comparison FrameProcessorMilliseconds() {
  // An empty window's frame is so short that where the driver's threads happen to run moves it by half from one
  // process to the next, so it is the median of a few.
  constexpr int kEmptyWindows = 5;
  std::vector<double> empty;
  for (int window = 0; window < kEmptyWindows; ++window) empty.push_back(InNewProcess(FrameOfEmptyWindow));
  std::ranges::nth_element(empty, empty.begin() + kEmptyWindows / 2);
  return {InNewProcess(FrameOfABattle), empty[kEmptyWindows / 2]};
}

Comparison PeakMegabytes() { return {InNewProcess(PeakOfAMatch), InNewProcess(PeakOfEmptyWindow)}; }

double MegabytesGainedOverMatches() { return InNewProcess(GrowthOverMatches); }

}  // namespace driftshot
