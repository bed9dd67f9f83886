/*
 * Drives one cell with a single image layer through lookups by name and by colour type, reading
 * the layer's colour and the stored type as it goes.
 */
#include "effects/widgets/ItemCells.hpp"
#include "engine/scene/Builder.hpp"
#include "engine/ui/Image.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using ItemCellsTest = EngineTest;
using enum GameTools::BaseColorType;

TEST_F(ItemCellsTest, PresetsAreFoundByColourOrByNameAndAMissingOneChangesNoLayer) {
  constexpr Color kOrange = Color::Hex(0xff8800);
  constexpr Color kGrey = Color::Hex(0x888888);
  const Builder widget = Build("Widget").With<Image>().With<BaseItemCell_V2>();
  const Ref<Image> layer = widget.Get<Image>();
  BaseItemCell_V2& cell = *widget.Get<BaseItemCell_V2>();
  // Index 1 ties the layer to the second colour of a preset, so kBlack must not appear on it.
  cell.elementImage = {{1, layer}};
  cell.AllColors = {{ORANGE, {kBlack, kOrange}}, {GREY, {kBlack, kGrey}}};

  cell.SetColor("no such colour", ORANGE);
  EXPECT_EQ(layer->GetColor(), kOrange);

  // The name decides the colours, yet CurrentColorType still takes the ORANGE passed beside it.
  cell.SetColor("GREY", ORANGE);
  EXPECT_EQ(layer->GetColor(), kGrey);
  EXPECT_EQ(cell.CurrentColorType, ORANGE);

  // PINK has no preset: the type is stored and the layer stays grey.
  cell.SetColor(PINK);
  EXPECT_EQ(layer->GetColor(), kGrey);
  EXPECT_EQ(cell.CurrentColorType, PINK);
}

}  // namespace

}  // namespace driftshot
