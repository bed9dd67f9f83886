#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/ui/RectTransform.hpp"

namespace driftshot {

/// A screen canvas is at least this large, in canvas units, and grows in width or height to the window's shape.
inline constexpr Vec2 kReferenceCanvasSize{1920.f, 1080.f};

/// The size of a screen canvas in a window of that many pixels.
Vec2 CanvasSizeFor(Vec2 screenSize);

/// The root of a piece of interface: it says where in the picture everything below it is painted, and the pointer only
/// looks under canvases. One canvas inside another lifts its part to another layer or order.
class Canvas final : public WithRectangle<Drawable> {
 public:
  enum class Space {
    /// Placed like any other object: in the world, or in the canvas above it.
    World,
    /// Kept over the main camera's view. Its object's pose and size are the canvas's to set.
    Screen,
  };

  struct Settings {
    Space space = Space::World;
    /// Without a layer, the order is added to the inherited one.
    SortingLayer layer;
    int order = 0;
    /// Paints its contents as one thing, whatever their own layers: a raft in a window stays behind the next window.
    bool sealed = false;
  };

  Canvas() = default;
  explicit Canvas(const Settings& settings) : m_Settings(settings) {}

  const Settings& Values() const { return m_Settings; }

  /// How many pixels a unit of a screen canvas takes.
  static float PixelsPerUnit();

  /// Brings a screen canvas into line with the window and the camera. The engine does so twice a frame.
  void FitToScreen();

 private:
  void Arrange(DrawList& list) override;
  void OnAttached() override;
  void OnEnable() override;
  void OnStart() override { FitToScreen(); }
  void OnDisable() override;

  Settings m_Settings;
};

}  // namespace driftshot
