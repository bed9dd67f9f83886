#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

class CanvasGroup;
struct Pixels;

/// The screen as it shows now at any size, but for the fader: a window may open in a scene's first frame, while the
/// fader still covers everything.
Pixels ScreenWithoutFader(glm::ivec2 size);

/// What covers the screen while one scene gives way to the next, if there is one.
CanvasGroup* FaderGroup();

/// Stands a still of the screen just below `object` among its siblings, with `leftOut` left out of the picture. Opaque
/// and over the whole view, it hides all that was drawn before it, which then need not be drawn at all: the world
/// behind it stays as it was. None while the `Window` has not been opened.
Ref<SceneObject> StandStillBelow(SceneObject& object, CanvasGroup* leftOut = nullptr);

/// On a dim so dark that little shows through it, stands a still of the screen below the window that the dim belongs
/// to, the nearest object above with a `CanvasGroup`, from when the window begins to show until it begins to go. The
/// dim then folds into the still, and the view is painted once where it was painted several times over for a tenth of
/// it to show.
class StillBehindDim : public Component {
 public:
  /// A dim at least this dark.
  static constexpr float kDarkEnough = 0.85f;

 private:
  void OnDisable() override;
  void LateUpdate() override;
  void Drop();

  Ref<SceneObject> m_Still;
  float m_Alpha = 0.f;
};

/// Stands a still of the screen below a window, the object with this and a `CanvasGroup`, for as long as the window
/// fades in or out: a window fading paints all of itself and all behind it, and the world behind then costs a single
/// picture. Between fades the world is drawn live. For windows over screens where little moves, like the arsenal's,
/// where the world standing still for a fade goes unseen.
class StillWhileFading : public Component {
 private:
  void OnDisable() override;
  void LateUpdate() override;
  void Drop();

  Ref<SceneObject> m_Still;
};

}  // namespace driftshot
