#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class Image;

/// Shows a blurred picture of the game on the `Image` before it on its object, which also needs a `BlurFilter`. While
/// the picture fades in, a still of the screen stands just below it in place of the game, which then need not be drawn:
/// for those moments the world below stays as it was when the window began to open.
class UIBlur : public Component {
 public:
  /// Takes the picture now, and fades it in `delay` seconds after it has been blurred. Calls off any fading out.
  void Initialize(float delay);
  /// Showing fades in from the current alpha, or from nothing if the image was hidden. Hiding ends by destroying the
  /// object.
  void ShowBluredImage(bool show, float delay);

 private:
  void OnAttached() override;
  void OnDisable() override;
  void ShowStill();
  void DropStill();

  Ref<Image> m_ImageBlur;
  Ref<SceneObject> m_Still;
  Tween m_Fade;
  bool m_Hiding = false;
};

}  // namespace driftshot
