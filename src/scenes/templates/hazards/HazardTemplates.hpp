#pragma once

#include "engine/scene/Builder.hpp"
#include "engine/ui/Place.hpp"

namespace driftshot {

// Sharks
Builder AttackShark();
Builder MissShotShark();
/// Looks for something to bite, and finds nothing.
Builder SadShark();
/// One of "SpriteBase/Shark", facing right.
Builder SharkPicture(std::string name, std::string_view pose);
/// The bubbles behind a swimming shark.
Builder SharkWake();

// Seagulls, whose looks face right
Builder Seagull();
Builder FlyingSeagull();
Builder FallingSeagull();
/// Waits to be played.
Builder FeatherBurst();

// What hangs from balloons
Builder ExplosiveBarrel();
Builder MysteryBox();

/// The window that offers a mystery box or a carrier's gift.
Builder GiftOffer();
/// A `WindController` that rises into a slot with its corner at `place`.
Builder WindIndicator(const Place& place);

}  // namespace driftshot
