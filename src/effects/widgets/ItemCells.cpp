/*
 * Colours the layers of three widgets from lists of presets. A colour given as an enum value is
 * stored and then looked up, while one given as text is looked up directly and falls back to the
 * enum path when it has no match.
 */
#include "effects/widgets/ItemCells.hpp"

#include <algorithm>

#include "engine/ui/Image.hpp"

namespace driftshot {

void BaseItemCell::SetColor(GameTools::BaseColorType color) {
  ColorType = color;
  SearchColor();
}

void BaseItemCell::SetColor(std::string_view color, GameTools::BaseColorType defaultColor) {
  const auto found = std::ranges::find(AllColors, color, &ColorSet::ID);
  // The fallback is stored in ColorType, but a match is not, so a later SearchColor returns to the
  // colour that was stored before.
  if (found == AllColors.end()) return SetColor(defaultColor);
  SetColor(*found);
}

void BaseItemCell::SetColor(const ColorSet& set) {
  // Four layers share the first colour and two share the third, so five colours cover the whole
  // card.
  for (const Ref<Graphic>& layer : {BaseImage, BaseShadow2, TitleShadow1, TitleShadow2}) layer->SetColor(set.Color_1);
  BaseShadow1->SetColor(set.Color_2);
  BaseShadow3->SetColor(set.Color_3);
  TitleImage->SetColor(set.Color_3);
  ShineImage->SetColor(set.Color_4);
  if (Glow) Glow->SetColor(set.Color_5);
}

void BaseItemCell::SearchColor() {
  // The loop runs on after a match, so a later preset of the same name paints over an earlier one.
  for (const ColorSet& set : AllColors) {
    if (set.ID == EnumName(ColorType)) SetColor(set);
  }
}

void BaseItemCell_V2::SetColor(GameTools::BaseColorType color) {
  CurrentColorType = color;
  SearchColor();
}

void BaseItemCell_V2::SetColor(std::string_view color, GameTools::BaseColorType defaultColor) {
  // Presets here are keyed by enum value, so each is turned into its name to compare with the
  // text.
  const auto found = std::ranges::find(AllColors, color, [](const Preset& preset) { return EnumName(preset.ID); });
  if (found == AllColors.end()) return SetColor(defaultColor);
  Apply(*found);
}

void BaseItemCell_V2::SearchColor() {
  for (const Preset& preset : AllColors) {
    if (preset.ID == CurrentColorType) Apply(preset);
  }
}

void BaseItemCell_V2::Apply(const Preset& preset) {
  UpdateColorsInList(preset.ID, preset.colorList);
  if (Face && preset.face) Face->SetSprite(preset.face);
}

void BaseItemCell_V2::UpdateColorsInList(GameTools::BaseColorType /*id*/, const std::vector<Color>& colors) {
  // A preset without colours keeps the present tints, and Apply can still change the face.
  if (colors.empty()) return;
  for (const auto* elements : {&elementImage, &elementShadow, &elementText, &elementOutline}) {
    // An index past the list throws: a layer with colorIndex 2 needs at least three colours in
    // every preset that has colours.
    for (const Element& element : *elements) element.layer->SetColor(colors.at(element.colorIndex));
  }
}

void ButtonItemCell::SetColor(const ColorSet& set) {
  BackGround->SetColor(set.Color_1);
  BaseShadow1->SetColor(set.Color_2);
  BaseOutline1->SetColor(set.Color_3);
  BackGround_Center->SetColor(set.Color_4);
  Gradient->SetColor(set.Color_5);
}

void ButtonItemCell::SearchColor(BaseColorType color) {
  for (const ColorSet& set : AllColors) {
    if (set.ID == EnumName(color)) SetColor(set);
  }
}

}  // namespace driftshot
