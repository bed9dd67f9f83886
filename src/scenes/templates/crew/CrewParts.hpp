#pragma once

#include <memory>

#include "engine/animation/StateMachine.hpp"
#include "engine/scene/Builder.hpp"

namespace driftshot {

class CrewMember;

// The pieces that a crew member's template is put together from. Each links itself to the member.

/// Every bone and sprite, as docs/art/crew.md describes them.
Builder CrewRig(CrewMember& member);
/// What the rig can do.
std::shared_ptr<const StateMachine> CrewAnimations();

/// The dots and their ghosts; the sight and the cone go into the rig's hand.
Builder AimGuides(CrewMember& member);
/// The health bar, the ability tag, the turn arrow and the readouts.
Builder OverheadSigns(CrewMember& member);
/// Ice, ink and sleep.
Builder Afflictions(CrewMember& member);

/// Two eyes and a mouth of "SpriteBase/Crew": "Scared", "KnockedOut" or "Cheer".
Builder Face(const std::string& mood);

/// The arm hangs this many degrees below the line of fire, and the wrist makes up for it.
inline constexpr float kWristAngle = 20.f;

// What a hit leaves behind.
Builder CrewHitEffect();
Builder HitText();
Builder HeadshotText();

}  // namespace driftshot
