#include "engine/host/Application.hpp"

#include <cstdlib>
#include <future>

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

void Open(const Application& application) {
  Service<Resources>();
  Service<AudioMixer>().BeginOpeningDevice();
  // The saves are read while the window and its graphics start, which take the longest of all.
  KeyValueStore& store = Service<KeyValueStore>();
  std::future<void> opening = std::async(
      std::launch::async, [&store, folder = Device::UserDataFolder(application.programName)] { store.Open(folder); });
  Service<Window>().Open(application.title);
  Service<Window>().SetIcon(application.icon);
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

}  // namespace

int Run(const Application& application) {
  int status = EXIT_SUCCESS;
  try {
    Open(application);
    application.start();
    RunFrames();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    status = EXIT_FAILURE;
  }
  ShutDownEngine();
  return status;
}

}  // namespace driftshot
