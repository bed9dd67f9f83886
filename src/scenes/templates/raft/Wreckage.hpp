#pragma once

#include "engine/scene/Builder.hpp"

// What comes off a raft, by material.
namespace driftshot {

/// The chips of a hit. It removes itself.
Builder ChipsEffect(int material);
/// Dust and shards over an area, where a piece breaks. It removes itself.
Builder BreakEffect(int material, Vec2 area);
/// A hull's likeness, which rears up and slides under in a boil of bubbles. It removes itself.
Builder SinkingEffect(int material, Vec2 area, const Builder& likeness, bool mirrored);
/// Bubbles and fumes over an area, hidden until acid lands there.
Builder AcidEffect(Vec2 area);
/// A plank that floats.
Builder DebrisTemplate(int material);

}  // namespace driftshot
