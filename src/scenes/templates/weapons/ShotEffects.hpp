#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/Builder.hpp"

namespace driftshot {

// Firing
/// For a muzzle, whose down axis is the line of fire.
Builder MuzzleFlash();
/// The dust that a shooter kicks up.
Builder RecoilDust();

// Hits
/// The knock of something that bounces on.
Builder BounceHit(Color color);
Builder TennisHit();
Builder AcidHit();
Builder FireHit();
Builder CannonHit();
Builder ConfettiHit();
Builder GloveHit();
Builder HammerHit();
/// The ripples of a lure that calls its shark.
Builder LureCall();

// Blasts, each as wide as the damage that it does
Builder RocketBlast(float radius);
Builder GrenadeBlast(float radius);
Builder DynamiteBlast(float radius);

// What acid and fire do next to a hit
/// Sprays along its down axis.
Builder AcidSpray();
/// Runs to both sides. It is made to be turned by 90 degrees.
Builder FireSpread();

// The sea
Builder SmallSplash();
Builder BigSplash();

}  // namespace driftshot
