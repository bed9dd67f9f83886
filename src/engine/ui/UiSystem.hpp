#pragma once

#include <vector>

#include "engine/ui/PointerRouter.hpp"

namespace driftshot {

class Canvas;

/// The rectangles whose groups and fitters are out of date.
struct LayoutQueue {
  void Flush();

  std::vector<Ref<RectTransform>> roots;
  /// While a layout is being rebuilt, the changes that it makes itself are not queued.
  bool busy = false;
};

/// Gives the interface its two turns in the frame. Reached as `Service<UiSystem>()`.
class UiSystem : public Tracked {
 public:
  UiSystem();

  /// Puts the canvases where the camera is, and arranges whatever has changed.
  void Settle();

  /// The running canvases.
  std::vector<Ref<Canvas>> canvases;
  LayoutQueue layouts;

 private:
  void AnswerPointer();

  PointerRouter m_Router;
};

/// Maps pixels to the world as the main camera shows it in this frame.
Affine PixelsToWorld();

}  // namespace driftshot
