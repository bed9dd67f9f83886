/*
 * Joins the kit's widgets to the game's own components, by handing those the parts they work on.
 */
#include "scenes/kit/LivingWidgets.hpp"

#include "effects/widgets/ItemCells.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "tutorial/badges/Highlights.hpp"

namespace driftshot {

namespace Kit {

Widget MenuBadge(BadgeTag tag) {
  // The dot starts hidden, and the component that is given it as `Container` sits on the outer box
  // instead of on the dot itself.
  const Builder dot = Badge("Badge").With<IdleMotion>({.pulse = 0.1f, .period = 0.9f}).Hidden();
  return Box("Highlight").Child(dot).With<HighlightParent>([&](HighlightParent& highlight) {
    highlight.Tag = tag;
    highlight.Container = dot.Object();
  });
}

Widget Recolourable(const Widget& button, GameTools::BaseColorType colour) {
  using enum GameTools::BaseColorType;
  constexpr std::pair<GameTools::BaseColorType, Tone> kTones[] = {
      {ORANGE, Tone::Orange}, {BLUE, Tone::Blue}, {GREEN, Tone::Green}, {PURPLE, Tone::Purple},
      {PINK, Tone::Pink},     {RED, Tone::Red},   {GREY, Tone::Grey},   {CYAN, Tone::Cyan},
  };
  // The button must have a "Face" with an `Image`. The pictures come from the `Button` sheet,
  // whatever sheet that face used before. The colour is set last, once the face and the list are
  // filled in.
  return button.With<BaseItemCell_V2>([&](BaseItemCell_V2& cell) {
    cell.Face = button.Part("Face").Get<Image>();
    for (const auto& [id, tone] : kTones) cell.AllColors.push_back({.ID = id, .face = ButtonSprite(tone)});
    cell.SetColor(colour);
  });
}

}  // namespace Kit

}  // namespace driftshot
