#include "engine/host/Window.hpp"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/host/Screen.hpp"
#include "engine/render/Pixels.hpp"
#include "engine/resources/Resources.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kPreferredSize{1600.f, 900.f};
constexpr glm::ivec2 kSmallestSize{640, 360};
constexpr float kLargestShareOfDesktop = 0.9f;

glm::ivec2 StartingSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPreferredSize;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kLargestShareOfDesktop / kPreferredSize;
  return kPreferredSize * std::min({1.f, room.x, room.y});
}

/// The size of the surface that the context draws into, which the display keeps, whatever SDL was told; none when
/// the context is not drawn through EGL.
std::optional<glm::ivec2> SurfaceSize() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  EGLint width = 0;
  EGLint height = 0;
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE || !eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
      !eglQuerySurface(display, surface, EGL_HEIGHT, &height)) {
    return std::nullopt;
  }
  return glm::ivec2(width, height);
}

/// Left to itself, SDL falls back on drivers that show nothing, and Wayland complains where it has no session.
const char* DisplayDrivers() { return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM"; }

}  // namespace

void Window::Open(const std::string& title, std::optional<glm::ivec2> size) {
  // Through EGL on X too, so that `Measure` can ask the surface its size. A driver that has no EGL for X still draws
  // through GLX, and then only SDL's word for the size is left.
  try {
    OpenOnDisplay(title, size, true);
  } catch (const std::runtime_error&) {
    OpenOnDisplay(title, size, false);
  }
}

void Window::OpenOnDisplay(const std::string& title, std::optional<glm::ivec2> size, bool throughEgl) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DisplayDrivers(), SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, throughEgl ? "1" : "0", SDL_HINT_DEFAULT);
  StartVideo();
  if (!m_VideoStarted) {
    throw std::runtime_error(fmt::format("{} needs a display to open its window on, and none was found.", title));
  }
  Create(title, size.value_or(StartingSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(m_Window, kSmallestSize.x, kSmallestSize.y);
  m_Synchronised = SDL_GL_SetSwapInterval(1) == 0;
  m_Unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  m_Mode = Mode::OnDisplay;
  Measure();
}

void Window::OpenOffscreen(glm::ivec2 size) {
  m_Mode = Mode::Offscreen;
  Screen::SetSize(size);
}

void Window::RequireContext() {
  if (m_Context) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Offscreen there is no event loop to turn Ctrl+C into a request to quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  // Pictures are drawn to textures of their own size, so this window only has to carry the context.
  Create("", {1, 1}, SDL_WINDOW_HIDDEN);
  m_Mode = Mode::Offscreen;
}

void Window::StartVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  m_VideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void Window::Create(const std::string& title, glm::ivec2 size, unsigned flags) {
  if (m_VideoStarted) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL);
  }
  if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
  if (m_Context) return;
  const std::string reason = SDL_GetError();
  Close();
  throw std::runtime_error(
      fmt::format("The game needs OpenGL ES 3 graphics, which could not be started ({}).", reason));
}

void Window::Close() {
  if (m_Context) SDL_GL_DeleteContext(std::exchange(m_Context, nullptr));
  if (m_Window) SDL_DestroyWindow(std::exchange(m_Window, nullptr));
  if (std::exchange(m_VideoStarted, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  m_Mode = Mode::Closed;
}

void Window::Measure() {
  if (!IsOnDisplay()) return;
  WindowSize told;
  SDL_GetWindowSize(m_Window, &told.points.x, &told.points.y);
  SDL_GL_GetDrawableSize(m_Window, &told.pixels.x, &told.pixels.y);
  m_Size = ActualWindowSize(told, SurfaceSize());
  Screen::SetSize(m_Size.pixels);
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  const glm::ivec2 points = IsOnDisplay() ? m_Size.points : Screen::Size();
  return Vec2(windowPoint.x, points.y - windowPoint.y) * Vec2(Screen::Size()) / Vec2(glm::max(points, 1));
}

WindowSize ActualWindowSize(const WindowSize& told, std::optional<glm::ivec2> surface) {
  if (!surface || *surface == told.pixels || glm::any(glm::lessThan(*surface, glm::ivec2(1)))) return told;
  // The density that SDL reports holds even when both of its sizes are stale.
  const Vec2 pointsPerPixel = Vec2(told.points) / Vec2(glm::max(told.pixels, 1));
  return {.points = glm::ivec2(glm::round(Vec2(*surface) * pointsPerPixel)), .pixels = *surface};
}

std::optional<Pixels> ReadIcon(const Resources& resources, std::string_view spritePath) {
  const SpriteRecord* sprite = resources.FindSprite(spritePath);
  if (!sprite) return std::nullopt;
  const AtlasPage& baked = resources.Pages()[sprite->page];
  const std::optional<Pixels> page = LoadAtlasPage(baked.file, baked.size);
  if (!page) return std::nullopt;

  Pixels icon{sprite->pixelSize, {}};
  icon.data.reserve(static_cast<std::size_t>(icon.size.x) * icon.size.y);
  for (int y = 0; y < icon.size.y; ++y) {
    const Pixel* row = &page->At(sprite->pixelOrigin.x, sprite->pixelOrigin.y + y);
    icon.data.insert(icon.data.end(), row, row + icon.size.x);
  }
  return icon;
}

void Window::SetIcon(const Pixels& icon) {
  if (!IsOnDisplay() || icon.data.empty()) return;
  // SDL only reads the pixels, whatever the type says.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.data.data()), icon.size.x, icon.size.y,
                                         8 * sizeof(Pixel), icon.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(m_Window, surface);
  SDL_FreeSurface(surface);
}

void Window::ToggleFullScreen() {
  if (!IsOnDisplay()) return;
  const bool full = SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(m_Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() {
  if (!IsOnDisplay()) return;
  SDL_GL_SwapWindow(m_Window);
  // A window that no one can see swaps nothing, so nothing takes its frames off the driver's hands, and the driver
  // would hold on to what each of them drew from for as long as the pictures lived.
  if (m_Unseen) glFinish();
}

}  // namespace driftshot
