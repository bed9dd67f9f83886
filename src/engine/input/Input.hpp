#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Math.hpp"

namespace driftshot {

/// A key. Those that print are named by their lower-case character: `Key{'r'}`.
enum class Key : int {
  Backspace = '\b',
  Enter = '\r',
  Escape = 27,
  Space = ' ',
  Delete = 127,
  Left = 256,
  Right,
  Up,
  Down,
  Home,
  End,
};

/// The raw input of this frame, which the interface never consumes. Mouse and touch are one pointer.
namespace Input {

/// In pixels from the window's lower left corner.
Vec2 PointerPosition();
/// How far it moved since the last frame.
Vec2 PointerDelta();
/// It went down in this frame.
bool PointerDown();
/// It is down, since this frame or longer.
bool PointerHeld();
/// It came up in this frame.
bool PointerUp();
/// Notches of the wheel; positive is away from the player.
float Wheel();

/// The key went down in this frame.
bool KeyDown(Key key);
inline bool BackPressed() { return KeyDown(Key::Escape); }
/// What was typed in this frame, as UTF-8.
const std::string& TypedText();

}  // namespace Input

/// One thing that the player did.
struct InputEvent {
  enum class Kind { PointerMove, PointerPress, PointerRelease, Wheel, KeyPress, KeyRelease, Text };

  Kind kind = Kind::PointerMove;
  Vec2 position{0.f};
  float wheel = 0.f;
  Key key{};
  std::string text;
};

/// What `Input` answers from.
struct InputState {
  Vec2 position{0.f};
  Vec2 delta{0.f};
  bool down = false;
  bool held = false;
  bool up = false;
  float wheel = 0.f;
  std::vector<Key> keysDown;
  std::string typed;
};

/// Holds events until a frame takes them. Reached as `Service<InputQueue>()`.
class InputQueue {
 public:
  void Push(InputEvent event) { m_Events.push_back(std::move(event)); }

  /// Takes events up to and including the next press or release, so that the quickest tap still spans two frames.
  void BeginFrame();

  const InputState& State() const { return m_State; }

 private:
  void Apply(const InputEvent& event);

  std::deque<InputEvent> m_Events;
  InputState m_State;
};

}  // namespace driftshot
