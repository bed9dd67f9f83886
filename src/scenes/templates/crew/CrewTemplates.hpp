#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

struct TemplateList;

/// A crew member in the hero's skin, facing right, with its origin at the centre of its cell.
Builder CrewMemberTemplate();

/// The band that follows an aiming finger.
Builder AimDragBand();

// What plays on a member, as a child of its effect container.

/// Rising crosses. It removes itself.
Builder HealEffect();
/// Flames that burn until `CrewMember::StopEffects`.
Builder TeamAttackAura();

/// Fills in the crew, its faces, markers and probe, and the effects and texts of a hit.
void AddCrewTemplates(TemplateList& templates);

}  // namespace driftshot
