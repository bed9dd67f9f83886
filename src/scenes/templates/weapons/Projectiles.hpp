#pragma once

#include <vector>

#include "engine/render/Gradient.hpp"
#include "engine/scene/Builder.hpp"

namespace driftshot {

struct Element;

/// What a weapon of that element fires.
Builder WeaponBall(const Element& element);
/// The beam of a weapon with the laser ability. It stays at the muzzle and shines along its right axis.
Builder LaserShot(const Element& element);
/// Balls-ball, dynamite, glove, grenade, lure, multiball, rocket and hammer: the opponent draws them by this order.
std::vector<Template> Boosters();

/// A ribbon behind whatever carries it.
Builder ShotTrail(const Gradient& colors, float width = 0.24f);

}  // namespace driftshot
