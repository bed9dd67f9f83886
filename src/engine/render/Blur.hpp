#pragma once

#include <functional>
#include <future>

#include "engine/render/Pixels.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

/// Comes close to a Gaussian blur by averaging over boxes that reach `radius` pixels each way, several times over.
Pixels Blurred(Pixels pixels, int radius, int passes);

/// Blurs a picture on a worker thread, which owns its pixels.
class BlurFilter : public Component {
 public:
  struct Settings {
    int radius = 3;
    int passes = 3;
  };

  BlurFilter() = default;
  explicit BlurFilter(const Settings& settings) : m_Settings(settings) {}

  /// `onDone` is called from the frame loop while this is running. A new blur abandons one that has not finished.
  void Blur(Pixels pixels, std::function<void(Pixels)> onDone);

 private:
  void Update() override;

  Settings m_Settings;
  std::future<Pixels> m_Result;
  std::function<void(Pixels)> m_OnDone;
  int m_FramesLeft = 0;
};

}  // namespace driftshot
