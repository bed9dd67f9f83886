#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// Where every weapon's shots start, from its grip. At the steepest aim this clears a wall one cell high.
inline constexpr Vec2 kMuzzle{0.55f, 0.15f};

/// A crew member in the hero's skin, facing right, with its origin at the centre of its cell.
Builder CrewMemberTemplate();

/// The band that follows an aiming finger.
Builder AimDragBand();

// What plays on a member, as a child of its effect container.

/// Rising crosses. It removes itself.
Builder HealEffect();
/// Flames that burn until `CrewMember::StopEffects`.
Builder TeamAttackAura();

}  // namespace driftshot
