#pragma once

#include "tutorial/overlay/TutorialData.hpp"

/// The backdrops that steps share.
namespace driftshot::Backdrops {

/// Unseen, and a tap on it goes on.
inline constexpr TutorialTransparencyData TapToContinue{.alpha = 0.f};
/// The player plays on beneath it, and only the step's notice ends the step.
inline constexpr TutorialTransparencyData PassThrough{.alpha = 0.f, .BlockRaycast = false, .Interactable = false};
/// The step ends as the finger comes down, wherever that is.
constexpr TutorialTransparencyData TapAnywhere(float alpha) { return {.alpha = alpha, .CloseOnAnyClick = true}; }
/// Unseen; the finger that comes down ends the step and goes on beneath it, as the aim that the line asks for.
inline constexpr TutorialTransparencyData BeginsTheAim{.alpha = 0.f, .BlockRaycast = false, .CloseOnAnyClick = true};

}  // namespace driftshot::Backdrops
