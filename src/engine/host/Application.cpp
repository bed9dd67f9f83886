#include "engine/host/Application.hpp"

#include <cstdlib>
#include <future>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/audio/AudioMixer.hpp"
#include "engine/base/Services.hpp"
#include "engine/host/Device.hpp"
#include "engine/host/EventPump.hpp"
#include "engine/host/FramePacer.hpp"
#include "engine/host/Window.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

/// What the bake made, and the window's icon from it.
struct Baked {
  Resources resources;
  std::optional<Pixels> icon;
};

void Open(const Application& application) {
  Service<AudioMixer>().BeginOpeningDevice();
  // The saves, the index of the baked resources and the icon are read while the window and its graphics start, which
  // take the longest of all. The window asks nothing of the index, which becomes a service only once it is read.
  KeyValueStore& store = Service<KeyValueStore>();
  std::future<void> opening = std::async(
      std::launch::async, [&store, folder = Device::UserDataFolder(application.programName)] { store.Open(folder); });
  std::future<Baked> reading = std::async(std::launch::async, [icon = application.icon] {
    Baked baked;
    baked.icon = ReadIcon(baked.resources, icon);
    return baked;
  });
  Service<Window>().Open(application.title);
  Baked baked = reading.get();
  ProvideService<Resources>(std::move(baked.resources));
  if (baked.icon) Service<Window>().SetIcon(*baked.icon);
  opening.get();
  Service<AudioMixer>().OpenDevice();
  Service<Device>().SetDriver(MakeDesktopDriver());
}

void DrawUnlessMinimised() {
  if (Service<FrameLoop>().IsPaused()) return;
  DrawFrame();
  Service<Window>().Present();
}

void RunFrames() {
  Service<FrameLoop>().On(Phase::Draw).Add(DrawUnlessMinimised);
  while (!Service<Device>().IsQuitRequested()) {
    const float elapsed = Service<FramePacer>().WaitForNextFrame();
    PumpEvents();
    Service<FrameLoop>().RunFrame(elapsed);
  }
}

/// Whoever started the game from a menu has no terminal to read, so the sentence also comes in a box of its own; where
/// there is no display to show one on, the terminal is all there is.
void Refuse(const Application& application, const std::string& sentence) {
  fmt::print(stderr, "{}\n", sentence);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, application.title.c_str(), sentence.c_str(), nullptr);
}

}  // namespace

int Run(const Application& application) {
  std::string refusal;
  try {
    Open(application);
    application.start();
    RunFrames();
  } catch (const std::exception& error) {
    refusal = error.what();
  }
  ShutDownEngine();
  if (refusal.empty()) return EXIT_SUCCESS;
  // After the window has gone, so that the box stands alone.
  Refuse(application, refusal);
  return EXIT_FAILURE;
}

}  // namespace driftshot
