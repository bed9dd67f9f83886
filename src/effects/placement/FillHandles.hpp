#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

class Image;
class RectTransform;

struct FillHandleSettings {
  Ref<Image> fillingImage;
  /// The rectangle to work on, if not its own.
  Ref<RectTransform> objectToMove;
};

/// Rides on the end of a bar's fill. Anchor it to the bar's right end.
class HandleUI : public Configured<FillHandleSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override;
  void Update() override;
};

/// Is as much of its first width as a bar is full.
class UIHandleRect : public Configured<FillHandleSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override;
  void Update() override;

  Vec2 startSize{0.f};
};

}  // namespace driftshot
