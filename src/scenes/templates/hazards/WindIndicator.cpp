/*
 * Builds the wind display: a masked slot, and in it a plate with flags and arrows that starts out
 * of sight. The plate carries the WindController, which gets its table of winds and its lists of
 * flags and arrows here.
 */
#include <fmt/format.h>

#include "battle/screen/widgets/WindController.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/hazards/HazardTemplates.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kSize{230.f, 110.f};
constexpr int kStrengths = 3;

/// The stronger the wind, the further it stands out and the faster it flutters. In a calm it hangs grey and still.
Builder Flag(int strength) {
  // The pivot is near the lower left corner, so the flag stretches and rocks from there. Its width
  // scale goes from 0.7 in a calm to 1.06 at strength 3.
  const Place place = Left(22, 2).Size(76, 86).Pivot(0.1f, 0.05f);
  const Builder flag = Kit::Picture(fmt::format("Flag{}", strength), place, "SpriteBase/Markers/WindFlag")
                           .Scale(0.7f + 0.12f * strength, 1.f);
  // A calm has to leave here, since the period below divides by the strength.
  if (strength == 0) return flag.Edit<Image>([](Image& image) { image.SetGreyscale(true); });
  return flag.With<Kit::IdleMotion>({.rock = 1.5f * strength, .period = 1.2f / strength});
}

Builder Arrow(int index) {
  // Each arrow is shifted by a further 0.15 in phase, so the sway runs along the row as a wave.
  return Kit::Picture(fmt::format("Arrow{}", index), Left(96.f + 30.f * index, 2).Size(62),
                      "SpriteBase/Markers/WindArrow")
      .With<Kit::IdleMotion>({.sway = {4.f, 0.f}, .period = 0.8f, .phase = -0.15f * index});
}

}  // namespace

Builder WindIndicator(const Place& place) {
  using enum WindController::WindDirection;

  // It hangs just below its slot, where the mask hides it.
  Place stowed = Bottom().Size(kSize);
  // With its top edge on the slot's bottom edge, the plate lies wholly outside the mask.
  stowed.pivot.y = 1.f;
  const Builder plate = Kit::Box("Wind", stowed)
                            .Child(Kit::Picture("Plate", Stretch(), "Kit/Panel/Track", kWhite.WithAlpha(0.75f)))
                            .With<WindController>();
  WindController& wind = *plate.Get<WindController>();
  // West and East have the same numbers at 5, 10 and 15; change them in pairs to keep the sides
  // alike.
  wind._WindData = {{None, 0, 4},  {West, 5, 3},  {East, 5, 3}, {West, 10, 2},
                    {East, 10, 2}, {West, 15, 1}, {East, 15, 1}};
  // The calm has a flag too, so there are four flags to three arrows, and a flag's index in the
  // list is its strength.
  for (int i = 0; i <= kStrengths; ++i) plate.Child(Flag(i).Into(wind.WindFlags.emplace_back()));
  for (int i = 0; i < kStrengths; ++i) plate.Child(Arrow(i).Into(wind.WindPowerArrows.emplace_back()));
  return Kit::Box("WindSlot", place.Size(kSize)).With<Mask>().Child(plate);
}

}  // namespace driftshot
