/*
 * Grows the bubble from nothing to 0.83 of full size in 0.3 s, with a slight overshoot; the boss's
 * level plays no part.
 */
#include "battle/screen/widgets/TrashTalkPopUp.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

void TrashTalkPopUp::Init(int /*BossLevel*/) {
  constexpr float kOpenScale = 0.83f;
  constexpr float kOpeningSeconds = 0.3f;
  TweenScale(Object(), kOpenScale, kOpeningSeconds).From(0.f).Eased(Ease::OutBack);
}

}  // namespace driftshot
