#pragma once

#include "crew/weapons/BoosterObject.hpp"

/// The balance of every shot. A crew member has 120 health, and a headshot counts 1.6 times.
namespace driftshot::Shots {

BoosterObject Ball(Weapon::WeaponType element);
BoosterObject Laser(Weapon::WeaponType element);

BoosterObject BallsBall();
BoosterObject Dynamite();
BoosterObject Glove();
BoosterObject Grenade();
BoosterObject Lure();
BoosterObject Multiball();
BoosterObject Rocket();
BoosterObject Hammer();

}  // namespace driftshot::Shots
