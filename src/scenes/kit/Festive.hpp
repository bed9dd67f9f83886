#pragma once

#include "engine/scene/Component.hpp"
#include "scenes/kit/Widget.hpp"

// Decoration for the moments of reward. All of it moves whatever the time scale, and lets the pointer through.
namespace driftshot::Kit {

/// Lets its object spring to full size whenever it appears.
class Entrance final : public Component {
 public:
  struct Settings {
    float delay = 0.f;
    /// More delay for each sibling before it.
    float stagger = 0.f;
    /// Above 1 it slams down instead.
    float fromScale = 0.f;
  };

  explicit Entrance(const Settings& settings) : m_Settings(settings) {}

 private:
  void OnEnable() override;

  Settings m_Settings;
};

/// Shoots confetti across the screen from a point, at an angle in degrees, when it appears or is played.
Widget ConfettiCannon(std::string name, const Place& place, float direction, bool playOnEnable = true);
/// One burst of stars in all directions, when it appears.
Widget StarBurst(std::string name, const Place& place);
/// Glints that come and go all over its rectangle.
Widget Twinkles(std::string name, const Place& place);
/// A glow with turning rays and glints.
Widget Halo(std::string name, const Place& place, Color tint = Palette::Gold);
/// A centred grid for prizes, which shrinks them as far as is needed for all to fit.
Widget Shelf(std::string name, const Place& place, Vec2 cellSize, Vec2 spacing);
/// A rolling wave across its parent, with its top that high above the parent's foot.
Widget Wave(const Sprite& sprite, float crest, float tilesPerSecond, float phase);

}  // namespace driftshot::Kit
