#pragma once

namespace driftshot {

/// How a movement gathers and loses speed. Each family comes as in, out and in-out, in that order.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash, InOutFlash,
  // clang-format on
};

/// The share of the way that is done at the share `t` of the time. Exactly 0 at 0, and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace driftshot
