#pragma once

#include "engine/scene/Component.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class Image;

/// Shows a blurred picture of the game on the `Image` before it on its object, which also needs a `BlurFilter`.
class UIBlur : public Component {
 public:
  /// Takes the picture now, and fades it in `delay` seconds after it has been blurred. Calls off any fading out.
  void Initialize(float delay);
  /// Showing fades in from the current alpha, or from nothing if the image was hidden. Hiding ends by destroying the
  /// object.
  void ShowBluredImage(bool show, float delay);

 private:
  void OnAttached() override;

  Ref<Image> m_ImageBlur;
  Tween m_Fade;
  bool m_Hiding = false;
};

}  // namespace driftshot
