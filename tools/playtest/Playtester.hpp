#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Math.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/WallClock.hpp"
#include "playtest/TemporaryFolder.hpp"

namespace driftshot {

/// An expectation that did not hold, a wait that ran out, or an error that the game logged.
class PlaytestFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
  std::uint64_t seed = 1;
  glm::ivec2 size{1600, 900};
  DateTime date = *ParseDateTime("2026-03-09 12:00:00");
  /// The language of the device, which the game speaks until the player chooses another.
  std::string language = "en";
  /// Without one, the game starts from an empty folder that is removed afterwards.
  std::filesystem::path saveFolder;
};

/// Plays the real game without a window, on a virtual clock, with the pointer and keys that a player has.
/// Only one exists at a time. Objects are named as Finding.hpp describes.
class Playtester {
 public:
  static constexpr float kFrame = 1.f / 60.f;
  /// How many seconds a wait lasts before it fails, unless it says otherwise.
  static constexpr float kPatience = 20.f;

  /// Starts the game. No frame has run yet.
  explicit Playtester(PlaytestOptions options = {});
  Playtester(const Playtester&) = delete;
  ~Playtester();

  const PlaytestOptions& Options() const { return m_Options; }

  /// Starts the game again on the same saves, with no chance to save what it had not saved already.
  void Restart();
  void MoveDate(TimeSpan by);

  /// Runs script lines; `source` names them in a failure, and is where `include` starts from.
  void Run(std::string_view script, const std::filesystem::path& source = {});
  const std::filesystem::path& CurrentScript() const { return m_CurrentScript; }

  // Time. Each of these fails as soon as the game logs an error.

  void Frame();
  /// Is called after every frame from now on, for a test that watches the whole run.
  void AfterEachFrame(std::function<void()> watch) { m_AfterEachFrame = std::move(watch); }
  /// Since the first start, across restarts.
  double SecondsPlayed() const { return m_FramesPlayed * static_cast<double>(kFrame); }
  void Wait(float seconds);
  /// Whether the condition came to hold within that time.
  bool TryWaitUntil(const std::function<bool()>& condition, float patience);
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience = kPatience);
  Ref<SceneObject> WaitFor(std::string_view name, float patience = kPatience);

  // The pointer, in pixels from the lower left corner.

  void Press(Vec2 pixel);
  void MoveTo(Vec2 pixel, float seconds);
  void Release();
  void TapAt(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);

  /// Where a finger would have to go for a place: an object's name, "50%,25%" of the window from its top left, or
  /// "world:3,-1". It waits until the object is at rest on screen with nothing in front of it.
  Vec2 Reach(std::string_view place);
  /// The same, whatever is in front of it.
  Vec2 Locate(std::string_view place);
  void Tap(std::string_view place) { TapAt(Reach(place)); }
  /// Taps the first thing of that name that a finger could reach now. False if there is none.
  bool TapIfOffered(std::string_view name);

  void PressKey(Key key);
  void Type(std::string_view text);

  void Screenshot(const std::filesystem::path& file);

 private:
  void Start();

  PlaytestOptions m_Options;
  std::optional<TemporaryFolder> m_OwnSaveFolder;
  std::filesystem::path m_CurrentScript;
  int m_ErrorsSeen;
  int m_FramesPlayed = 0;
  std::function<void()> m_AfterEachFrame;
};

}  // namespace driftshot
