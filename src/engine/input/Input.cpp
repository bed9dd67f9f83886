/*
 * Turns queued pointer, wheel, key and text events into one snapshot per frame, from which the
 * `Input` functions answer. `BeginFrame` clears what lasts a single frame, then feeds events
 * through `Apply` until one of them stops the batch; the rest wait for the next frame. Position
 * and `held` carry over.
 */
#include "engine/input/Input.hpp"

#include "engine/base/Services.hpp"

namespace driftshot {
namespace {

const InputState& State() { return Service<InputQueue>().State(); }

bool Contains(const std::vector<Key>& keys, Key key) { return std::ranges::find(keys, key) != keys.end(); }

}  // namespace

void InputQueue::BeginFrame() {
  const Vec2 positionBefore = m_State.position;
  m_State.down = m_State.up = false;
  m_State.wheel = 0.f;
  m_State.keysDown.clear();
  m_State.typed.clear();

  // A key press ends the batch too. With a move, Enter and Escape queued, this frame takes the
  // move and Enter, and the next takes Escape.
  while (!m_Events.empty() && !m_State.down && !m_State.up && m_State.keysDown.empty()) {
    Apply(m_Events.front());
    m_Events.pop_front();
  }
  // A finger that lands somewhere new has not travelled there.
  m_State.delta = m_State.down ? Vec2(0.f) : m_State.position - positionBefore;
}

void InputQueue::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case PointerMove: m_State.position = event.position; break;
    case PointerPress:
      m_State.position = event.position;
      // The exchange yields the old `held`, so a second press without a release between them does
      // not count as going down again.
      m_State.down = !std::exchange(m_State.held, true);
      break;
    case PointerRelease:
      m_State.position = event.position;
      m_State.up = std::exchange(m_State.held, false);
      break;
    case Wheel: m_State.wheel += event.wheel; break;
    case KeyPress: m_State.keysDown.push_back(event.key); break;
    case KeyRelease: break;
    case Text: m_State.typed += event.text; break;
  }
}

Vec2 Input::PointerPosition() { return State().position; }
Vec2 Input::PointerDelta() { return State().delta; }
bool Input::PointerDown() { return State().down; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerUp() { return State().up; }
float Input::Wheel() { return State().wheel; }
bool Input::KeyDown(Key key) { return Contains(State().keysDown, key); }
const std::string& Input::TypedText() { return State().typed; }

}  // namespace driftshot
