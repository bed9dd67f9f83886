#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;

/// The bar that shows how far the player is on the way to the next level. Only at home does it appear by itself.
class ProgressLevelUI : public Component {
 public:
  /// Fills up from empty. With `animateText` the number counts up as well.
  void ShowAndAnimate(bool animateText);

  Ref<Image> fillImage;
  Ref<Label> progressText;
  Ref<CanvasGroup> group;

 private:
  void OnCreate() override;
  void OnStart() override;
  void FillTo(float share);
};

}  // namespace driftshot
