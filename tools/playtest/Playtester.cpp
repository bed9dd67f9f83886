/*
 * Plays the game by queueing input events and running frames of fixed length, so that waits are
 * counted in frames and not by a real clock. Waits and pointer and key actions all advance the
 * game through Frame, which turns a newly logged error into a PlaytestFailure. Places are resolved
 * to pixels first, either from coordinates or by searching the scene, and the pointer methods then
 * act on those pixels. The constructor and Restart share Start, which sets up everything the game
 * needs before it begins.
 */
#include "playtest/Playtester.hpp"

#include <cstdio>

#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Services.hpp"
#include "engine/host/Device.hpp"
#include "engine/host/Screen.hpp"
#include "engine/host/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/Finding.hpp"
#include "scenes/Game.hpp"

namespace driftshot {
namespace {

using Kind = InputEvent::Kind;

/// How long a tap waits for something to slide in or be uncovered.
constexpr float kReachPatience = 8.f;
/// In pixels a frame. Things that bob or pulse are slower, and count as at rest.
constexpr float kRestingSpeed = 2.f;

class SpeakingDriver : public DeviceDriver {
 public:
  explicit SpeakingDriver(std::string language) : m_Language(std::move(language)) {}
  std::string SystemLanguage() override { return m_Language; }

 private:
  std::string m_Language;
};

void Push(InputEvent event) { Service<InputQueue>().Push(std::move(event)); }

// Returns nothing if the place is not written as coordinates, and callers then take it for an
// object's name. Percentages run from the top left and pixels from the bottom left: in a window of
// 1600 by 900, "50%,25%" becomes (800, 675). The "world:" form needs a main camera.
std::optional<Vec2> PixelOfCoordinates(std::string_view place) {
  const std::string text(place);
  Vec2 at;
  if (std::sscanf(text.c_str(), "%f%%,%f%%", &at.x, &at.y) == 2) {
    return Vec2(at.x, 100.f - at.y) / 100.f * Vec2(Screen::Size());
  }
  if (std::sscanf(text.c_str(), "world:%f,%f", &at.x, &at.y) == 2) return Camera::Main()->WorldToScreen(at);
  return std::nullopt;
}

}  // namespace

Playtester::Playtester(PlaytestOptions options) : m_Options(std::move(options)), m_ErrorsSeen(Log::ErrorCount()) {
  // The path is kept in the options too, so that Restart opens the same folder again.
  if (m_Options.saveFolder.empty()) m_Options.saveFolder = m_OwnSaveFolder.emplace().Path();
  Start();
}

// The engine goes down before the members are destroyed, so a temporary save folder still exists
// while the game is torn down.
Playtester::~Playtester() { ShutDownEngine(); }

void Playtester::Start() {
  Random::Seed(m_Options.seed);
  WallClock::Set(m_Options.date);
  Service<KeyValueStore>().Open(m_Options.saveFolder);
  Service<Window>().OpenOffscreen(m_Options.size);
  Service<Device>().SetDriver(std::make_unique<SpeakingDriver>(m_Options.language));
  StartGame();
}

// Date and window size carry on from where the run had got to, and must be read before the engine
// shuts down. The seed moves on, so the new start does not repeat the random numbers of the last.
void Playtester::Restart() {
  m_Options.date = WallClock::Now();
  m_Options.size = Screen::Size();
  ++m_Options.seed;
  // What the game writes while it is torn down is lost, as it would be if the process were killed.
  Service<KeyValueStore>().Close();
  ShutDownEngine();
  Start();
}

void Playtester::MoveDate(TimeSpan by) { WallClock::Set(WallClock::Now() + by); }

void Playtester::Frame() {
  Service<FrameLoop>().RunFrame(kFrame);
  ++m_FramesPlayed;
  // The exchange notes the new count before throwing, so a caller that catches the failure does
  // not get the same error again in the next frame.
  if (std::exchange(m_ErrorsSeen, Log::ErrorCount()) != Log::ErrorCount()) {
    throw PlaytestFailure("the game logged an error");
  }
  if (m_AfterEachFrame) m_AfterEachFrame();
}

void Playtester::Wait(float seconds) {
  for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

// The condition is tested before the first frame and again after the last. A patience of two
// frames means up to three tests, and one of zero a single test with no frame run.
bool Playtester::TryWaitUntil(const std::function<bool()>& condition, float patience) {
  for (int frames = RoundToInt(patience / kFrame); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Playtester::WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
  if (!TryWaitUntil(condition, patience)) throw PlaytestFailure(fmt::format("waited {} s for {}", patience, what));
}

Ref<SceneObject> Playtester::WaitFor(std::string_view name, float patience) {
  WaitUntil(
      name, [&] { return IsShown(name); }, patience);
  // No frame runs between the successful test and this search, so the list cannot be empty.
  return FindShown(name).front();
}

void Playtester::Press(Vec2 pixel) {
  Push({.kind = Kind::PointerPress, .position = pixel});
  Frame();
}

void Playtester::MoveTo(Vec2 pixel, float seconds) {
  const Vec2 from = Input::PointerPosition();
  // Even a move of no duration takes one frame. A move of 0.1 s takes 6, and the last fraction is
  // exactly 1, so the pointer ends on the target.
  const int frames = std::max(1, RoundToInt(seconds / kFrame));
  for (int frame = 1; frame <= frames; ++frame) {
    Push({.kind = Kind::PointerMove, .position = Lerp(from, pixel, static_cast<float>(frame) / frames)});
    Frame();
  }
}

void Playtester::Release() {
  Push({.kind = Kind::PointerRelease, .position = Input::PointerPosition()});
  Frame();
}

// The finger is down for two frames and lifts in the third.
void Playtester::TapAt(Vec2 pixel) {
  Press(pixel);
  Frame();
  Release();
}

void Playtester::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

// Coordinates are answered at once. For a name, the first match without an obstacle must stay
// within kRestingSpeed between two successive tests, so at least one frame passes before it is
// accepted. If patience runs out, the failure names the trouble met in the last test.
Vec2 Playtester::Reach(std::string_view place) {
  if (const auto pixel = PixelOfCoordinates(place)) {
    // A finger cannot come down outside the window.
    if (!Rect{Vec2(0.f), Vec2(Screen::Size())}.Contains(*pixel))
      throw PlaytestFailure(fmt::format("{} is off the screen", place));
    return *pixel;
  }

  std::string trouble;
  std::optional<Vec2> pixel;
  const auto isReachable = [&] {
    trouble = "is not shown";
    // Clearing the pixel makes the comparison start afresh whenever a test finds nothing
    // reachable.
    const std::optional<Vec2> before = std::exchange(pixel, std::nullopt);
    for (const Ref<SceneObject>& candidate : FindShown(place)) {
      trouble = ObstacleTo(*candidate);
      if (!trouble.empty()) continue;
      trouble = "does not come to rest";
      pixel = PixelOf(*candidate);
      return before && glm::distance(*before, *pixel) < kRestingSpeed;
    }
    return false;
  };
  if (!TryWaitUntil(isReachable, kReachPatience)) throw PlaytestFailure(fmt::format("{} {}", place, trouble));
  return *pixel;
}

Vec2 Playtester::Locate(std::string_view place) {
  if (const auto pixel = PixelOfCoordinates(place)) return *pixel;
  return PixelOf(*WaitFor(place, kReachPatience));
}

// Does not wait for anything to appear or come to rest; frames run only for the tap itself.
bool Playtester::TapIfOffered(std::string_view name) {
  for (const Ref<SceneObject>& button : FindShown(name)) {
    if (!ObstacleTo(*button).empty()) continue;
    TapAt(PixelOf(*button));
    return true;
  }
  return false;
}

void Playtester::PressKey(Key key) {
  Push({.kind = Kind::KeyPress, .key = key});
  Push({.kind = Kind::KeyRelease, .key = key});
  Frame();
  Frame();
}

void Playtester::Type(std::string_view text) {
  Push({.kind = Kind::Text, .text = std::string(text)});
  Frame();
}

void Playtester::Screenshot(const std::filesystem::path& file) {
  // A bare file name has no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!SavePng(CaptureScreen(), file)) throw PlaytestFailure("cannot write " + file.string());
}

}  // namespace driftshot
