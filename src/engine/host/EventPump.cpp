/*
 * Empties SDL's event queue and sorts what it finds: keys, text, wheel and pointer go to the input
 * queue, focus and minimising to the frame loop, and a request to quit to the device. RunFrames
 * calls PumpEvents before each RunFrame, so a frame works with the input that came before it.
 */
#include "engine/host/EventPump.hpp"

#include <optional>

#include <SDL.h>

#include "engine/base/Services.hpp"
#include "engine/host/Device.hpp"
#include "engine/host/Window.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/FrameLoop.hpp"

namespace driftshot {
namespace {

using Kind = InputEvent::Kind;

void Push(InputEvent event) { Service<InputQueue>().Push(std::move(event)); }

/// Touches arrive here too: SDL turns the first finger into a mouse.
void PushPointer(Kind kind, int x, int y) { Push({.kind = kind, .position = Service<Window>().ToScreen(Vec2(x, y))}); }

std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // Keycodes up to SDLK_DELETE, 127, are plain characters and pass through unchanged, so the A
    // key gives 97. Keys without a character, such as F11, have far larger codes and give none
    // unless listed above.
    default: return code <= SDLK_DELETE ? std::optional(Key{code}) : std::nullopt;
  }
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const bool pressed = event.state == SDL_PRESSED;
  // Repeats are left out, or holding F11 would switch the mode back and forth.
  if (event.keysym.sym == SDLK_F11 && pressed && !event.repeat) Service<Window>().ToggleFullScreen();

  // Editing keys repeat; a held back key must not race through every open window.
  const std::optional<Key> key = KeyFor(event.keysym.sym);
  if (!key || (event.repeat && key == Key::Escape)) return;
  Push({.kind = pressed ? Kind::KeyPress : Kind::KeyRelease, .key = *key});
}

void HandleWindow(const SDL_WindowEvent& event) {
  FrameLoop& loop = Service<FrameLoop>();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return loop.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return loop.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return loop.SetPaused(true);
    // A minimised window can come back maximised as well as restored. Either must lift the pause,
    // because DrawUnlessMinimised draws nothing while it lasts.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return loop.SetPaused(false);
  }
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Service<Device>().RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Push({.kind = Kind::Text, .text = event.text.text});
    case SDL_MOUSEWHEEL: return Push({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
    case SDL_MOUSEMOTION: return PushPointer(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PushPointer(event.button.state == SDL_PRESSED ? Kind::PointerPress : Kind::PointerRelease, event.button.x,
                         event.button.y);
  }
}

}  // namespace

void PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Comes after the events, which may have resized the window or changed its mode. Pointer
  // positions in this batch were therefore converted with the size measured before it.
  Service<Window>().Measure();
}

}  // namespace driftshot
