#pragma once

#include <memory>

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

// The camera has no perspective, so the backdrop makes its own. A `distance` runs from 0, in the plane of the rafts, to
// 1, at the horizon: the further off a thing is, the more it keeps its place and size on the screen.

namespace driftshot {

struct SkyGradient;

/// The height of the sea's surface around the rafts, as it is drawn.
inline constexpr float kWaterline = -0.9f;

/// The height at which sea and sky meet in a view. It lags behind a rising camera, and so sinks on the screen.
float HorizonIn(const Rect& view);

/// How much larger than life a thing at that distance is drawn.
float ScaleAtDistance(float distance, const Rect& view);

/// The base of what is placed by the main camera's view, once that is settled for the frame.
class ViewFollower : public Component {
 private:
  void OnCreate() final;
  virtual void Follow(const Rect& view) = 0;
};

/// Stands its object on the sea at a distance behind its parent.
class DepthLayer : public ViewFollower {
 public:
  struct Settings {
    float distance = 0.f;
    /// The width of its pattern, for a layer that is to have no end.
    float repeat = 0.f;
    /// How far above the sea it stands, and the share of its own height that it is drawn at.
    float lift = 0.f;
    float height = 1.f;
    /// How far the swell raises and lowers it.
    float heave = 0.f;
  };

  explicit DepthLayer(const Settings& settings) : m_Settings(settings) {}

 private:
  void Follow(const Rect& view) override;

  Settings m_Settings;
};

/// Stretches an object that is one unit square over a band of the view.
class ViewFill : public ViewFollower {
 public:
  /// The shallows run from the waterline down to `depth`.
  enum class Band { Sky, OpenSea, Shallows, Depths };

  struct Settings {
    Band band = Band::Sky;
    /// Where the open sea ends and the depths begin, below the waterline.
    float depth = 0.f;
  };

  explicit ViewFill(const Settings& settings) : m_Settings(settings) {}

 private:
  void Follow(const Rect& view) override;

  Settings m_Settings;
};

/// Keeps its object's sprite in the sky's colours.
class SkyPainter : public Component {
 public:
  std::shared_ptr<const SkyGradient> colors;

 private:
  void LateUpdate() override;
};

}  // namespace driftshot
