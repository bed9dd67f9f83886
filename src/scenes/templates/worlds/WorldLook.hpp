#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/storage/JsonFields.hpp"

// The records of assets/data/Design/WorldLooks.json, which docs/art/worlds.md explains.

namespace driftshot {

/// One picture in a layer of scenery, and how it moves.
struct SceneryProp {
  std::string Art;
  float X = 0.f;
  float Y = 0.f;
  float Scale = 1.f;
  bool Flip = false;
  std::string Tint = "ffffff";
  float Bob = 0.f;
  float Rock = 0.f;
  float Pulse = 0.f;
  float Period = 4.f;
  float Spin = 0.f;
  float Drift = 0.f;
  JSON_FIELDS(Art, X, Y, Scale, Flip, Tint, Bob, Rock, Pulse, Period, Spin, Drift)
};

struct CloudCover {
  std::vector<std::string> Art;
  int Count = 0;
  std::string Lit;
  std::string Shaded;
  JSON_FIELDS(Art, Count, Lit, Shaded)
};

/// What falls or floats through a world's air.
struct WorldWeather {
  std::string Art;
  std::vector<std::string> Colors;
  int Count = 0;
  float Size = 0.1f;
  float Speed = 1.f;
  float Direction = -90.f;
  float Spin = 0.f;
  /// How high above the sea it reaches.
  float Height = 20.f;
  bool Snow = false;
  JSON_FIELDS(Art, Colors, Count, Size, Speed, Direction, Spin, Height, Snow)
};

struct WorldLook {
  std::string Name;
  std::string Sheet;
  std::string TitleColor;
  std::string SkyTop, SkyBottom, Glow;
  std::vector<std::string> WaterFront, WaterMid, WaterBack;
  int Stars = 0;
  CloudCover Clouds;
  WorldWeather Weather;
  std::vector<SceneryProp> Sky, Distant, Middle, Near;
  JSON_FIELDS(Name, Sheet, TitleColor, SkyTop, SkyBottom, Glow, WaterFront, WaterMid, WaterBack, Stars, Clouds, Weather,
              Sky, Distant, Middle, Near)
};

/// The colour written "rrggbb" or "rrggbbaa".
inline Color ColorOf(const std::string& hex) {
  const float alpha = hex.size() > 6 ? std::stoi(hex.substr(6), nullptr, 16) / 255.f : 1.f;
  return Color::Hex(std::stoi(hex.substr(0, 6), nullptr, 16), alpha);
}

}  // namespace driftshot
