/*
 * Turns cameras into pictures, on the window or in textures. Each view is gathered into a list,
 * planned and then handed to the graphics, and one shared Painter reuses its list and plan for
 * every view.
 */
#include "engine/render/Drawing.hpp"

#include "engine/base/Services.hpp"
#include "engine/host/Screen.hpp"
#include "engine/host/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/PaintPlan.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/gpu/Gpu.hpp"

namespace driftshot {
namespace {

/// Draws pictures, and keeps the one list that they all pass through.
class Painter {
 public:
  /// Draws a camera's view, or blackness for no camera, to a texture or else to the window.
  void DrawPicture(const Camera* camera, const Texture* target) {
    m_Statistics = {};
    // Cameras with textures go first, so that the requested view can show their current pictures.
    // That view goes last because Statistics measures overdraw from the list and plan that it
    // leaves behind.
    for (const Ref<Camera>& other : Camera::All()) {
      if (other->Target()) DrawView(other.Get(), other->Target().get());
    }
    DrawView(camera, target);
  }

  DrawStatistics Statistics() const {
    DrawStatistics statistics = m_Statistics;
    statistics.overdraw = m_Plan.Overdraw(m_List);
    if (Gpu* gpu = FindService<Gpu>()) statistics.textureBytes = gpu->Textures().Bytes();
    return statistics;
  }

 private:
  void DrawView(const Camera* camera, const Texture* target) {
    if (camera) {
      camera->Gather(m_List);
    } else {
      // An empty list still gets its background painted, which gives the blackness.
      m_List.Begin({Vec2(0.f), Vec2(1.f)});
    }
    const Color background = camera ? camera->Background() : kBlack;
    m_Plan.Make(m_List, background);
    m_Statistics.drawCalls += Service<Gpu>().Draw(m_List, m_Plan, background, target);
    // Counted after planning, so quads of masks and any that the plan cut are included.
    m_Statistics.quads += static_cast<int>(m_List.Quads().size());
  }

  DrawList m_List;
  PaintPlan m_Plan;
  DrawStatistics m_Statistics;
};

Pixels Capture(const Camera* camera, glm::ivec2 size) {
  const std::shared_ptr<Texture> target = Texture::RenderTarget(size);
  Service<Painter>().DrawPicture(camera, target.get());
  // The pixels must be read before the texture is released.
  Pixels pixels = Service<Gpu>().Read(*target);
  Service<Gpu>().Textures().Release(*target);
  return pixels;
}

}  // namespace

void DrawFrame() {
  if (Service<Window>().IsOnDisplay()) Service<Painter>().DrawPicture(Camera::Main().Get(), nullptr);
}

Pixels CaptureScreen() { return Capture(Camera::Main().Get(), Screen::Size()); }

Pixels CaptureCamera(const Camera& camera, glm::ivec2 size) {
  // A size of 0 by -3 becomes 1 by 1, on both paths below.
  size = glm::max(size, 1);
  return Service<Window>().IsOpen() ? Capture(&camera, size) : Pixels::Filled(size, camera.Background());
}

std::shared_ptr<Texture> StillOfCamera(const Camera& camera, glm::ivec2 size) {
  if (!Service<Window>().IsOpen()) return nullptr;
  const std::shared_ptr<Texture> still = Texture::RenderTarget(glm::max(size, 1));
  Service<Painter>().DrawPicture(&camera, still.get());
  // Hiders treats an opaque texture as covering its whole quad, so a see-through background must
  // not be marked so.
  still->opaque = camera.Background().a >= 1.f;
  return still;
}

DrawStatistics LastDrawStatistics() { return Service<Painter>().Statistics(); }

}  // namespace driftshot
