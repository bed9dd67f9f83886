#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/render/ParticleSettings.hpp"
#include "engine/scene/Builder.hpp"

/// The strokes that the effects of shots are painted with. Sizes are widths, and speeds the fastest, in world units.
namespace driftshot::Fx {

inline constexpr Color kEmber = Color::Hex(0xff7a2e);
inline constexpr Color kSpark = Color::Hex(0xffe066);
inline constexpr Color kSoot = Color::Hex(0x4a4260);
inline constexpr Color kAsh = Color::Hex(0xb9b3c9);
inline constexpr Color kSlime = Color::Hex(0x8cf03a);
inline constexpr Color kSpray = Color::Hex(0xe2f8ff);

/// One of "SpriteBase/Particles".
Sprite Picture(std::string_view name);

/// An effect that plays its parts once, later ones in front, and is gone after that long.
Builder Effect(std::string name, float seconds, std::initializer_list<Builder> parts);
/// Any particles. They go on the effects' sorting layer unless they name another.
Builder Emitter(std::string name, ParticleSettings settings);

/// One picture that pops up and shrinks away.
Builder Pop(std::string_view picture, Color color, float size, float seconds = 0.2f);
/// A ring that widens as it fades.
Builder Shockwave(Color color, float size, float seconds = 0.3f);
/// Streaks that shoot out all round.
Builder Sparks(Gradient color, int count, float speed);
/// Clouds that billow out and rise.
Builder Puffs(Gradient color, int count, float speed, float size);
/// Bits that are tossed up, tumble and fall.
Builder Bits(std::string_view picture, Gradient color, int count, float speed, float size);

/// Swells at once, holds, and shrinks to nothing.
Ramp<float> Swell();

}  // namespace driftshot::Fx
