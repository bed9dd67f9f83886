#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.hpp"
#include "engine/render/Pixels.hpp"

struct SDL_Window;

namespace driftshot {

class Resources;

/// How big a window is, in the points that mouse events count and in the pixels that are drawn.
struct WindowSize {
  glm::ivec2 points{0};
  glm::ivec2 pixels{0};
  bool operator==(const WindowSize&) const = default;
};

/// What SDL `told` of a window's size, corrected by the size of the `surface` drawn into it. SDL takes a change of
/// mode for done once it has asked for it, but a window that no window manager resizes (on a bare X server, in a
/// kiosk) keeps its size, and only the surface knows.
WindowSize ActualWindowSize(const WindowSize& told, std::optional<glm::ivec2> surface);

/// The pixels of a baked sprite, for a window's icon; none if there is no such sprite. It touches no service, so it
/// may run on a thread of its own.
std::optional<Pixels> ReadIcon(const Resources& resources, std::string_view spritePath);

/// The game's window and its OpenGL ES context, reached as `Service<Window>()`. Until it is opened there are no
/// graphics, and everything but drawing works as usual.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() { Close(); }

  /// Shows a resizable window, at a size that suits the desktop unless one is given. Throws `std::runtime_error`, with
  /// a sentence for the player, if that cannot be done.
  void Open(const std::string& title, std::optional<glm::ivec2> size = std::nullopt);

  /// Stands in for a window of this size without needing a display. Graphics start when a picture is first wanted.
  void OpenOffscreen(glm::ivec2 size);

  /// Whether it has been opened in either way.
  bool IsOpen() const { return m_Mode != Mode::Closed; }
  bool IsOnDisplay() const { return m_Mode == Mode::OnDisplay; }

  /// Makes sure that there is a context to draw with, offscreen if need be. Throws as `Open` does.
  void RequireContext();

  /// Tells `Screen` the window's present size, as the display has it after any change of mode. Call it once a frame,
  /// after the events.
  void Measure();

  /// Where a point of a mouse event is on the `Screen`.
  Vec2 ToScreen(Vec2 windowPoint) const;

  /// Shows `icon`, as `ReadIcon` gives it, for the window.
  void SetIcon(const Pixels& icon);
  void ToggleFullScreen();

  /// Shows what has been drawn, and waits for the display's next refresh if `IsSynchronised`.
  void Present();
  bool IsSynchronised() const { return m_Synchronised; }

 private:
  enum class Mode { Closed, Offscreen, OnDisplay };

  void OpenOnDisplay(const std::string& title, std::optional<glm::ivec2> size, bool throughEgl);
  void StartVideo();
  void Create(const std::string& title, glm::ivec2 size, unsigned flags);
  void Close();

  Mode m_Mode = Mode::Closed;
  bool m_VideoStarted = false;
  bool m_Synchronised = false;
  bool m_Unseen = false;  ///< On a video driver that shows nothing.
  SDL_Window* m_Window = nullptr;
  void* m_Context = nullptr;
  WindowSize m_Size;
};

}  // namespace driftshot
