/*
 * Builds a scrolling list that makes its rows on demand from a template function, with a fixed
 * number of equally wide cells to a row. The path runs from the controller's `RowTemplate` to
 * `Row`, to `Cell`, to the price area. On the way, widgets store themselves in the fields of the
 * cell's view through `Into` and `Link`, so no lookup by name is needed afterwards. `ItemBadge` is
 * built separately and is also open to callers outside the grid.
 */
#include "scenes/templates/arsenal/InventoryGrid.hpp"

#include "home/arsenal/InventoryScrollerController.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "tutorial/badges/Highlights.hpp"

namespace driftshot {
namespace {

constexpr float kMargin = 10.f;
constexpr float kCoinSide = 40.f;

Builder PriceArea(InventoryItemRowCellView& view) {
  return Kit::Box("PriceArea", Stretch(8, 0))
      .With<HorizontalLayout>({.spacing = 6.f, .widths = LinearLayout::Sizing::Preferred})
      .Children({
          Kit::Picture("ItemPriceIcon", Sized(kCoinSide, kCoinSide))
              .With<LayoutElement>({.preferredWidth = kCoinSide, .minSize = Vec2(kCoinSide)})
              .Into(view.ItemPriceIcon),
          Kit::Text("ItemPriceText", Sized(80, 42), "", Kit::Display(30)).Into(view.ItemPriceText),
      });
}

Builder Cell(const Place& place) {
  const Builder cell = Kit::Box("InventoryCell", place).With<InventoryItemRowCellView>();
  // The view is fetched before the cell has children, because the parts below write straight into
  // its fields.
  InventoryItemRowCellView& view = *cell.Get<InventoryItemRowCellView>();
  view.LockedMat = {.greyscale = true, .tint = kWhite.WithAlpha(0.7f)};

  // Price and amount are both stretched over the same strip; neither has a half of its own.
  const Builder foot =
      Kit::Capsule("Foot", BottomBand(44, 14).Shifted(0, 12), "Kit/Panel/Track", 44)
          .Child(PriceArea(view))
          .Child(Kit::Text("ItemAmountText", Stretch(12, 0), "", Kit::Display(30)).Into(view.ItemAmountText));
  const Kit::Widget tile =
      Kit::PictureButton("Container", Stretch(5, 3), Kit::CellSprite(Tone::Blue))
          .Link("Face", view.BackGroundImage)
          .Holding({
              Kit::Picture("ItemIcon", Stretch(18, 14, 18, 58)).Into(view.ItemIcon),
              Kit::Picture("WeaponTypeIcon", TopLeft(10, -10).Size(44)).Into(view.WeaponTypeIcon),
              Kit::Picture("LockedItemIcon", TopLeft(6, -6).Size(58), Kit::Icon("Lock")).Into(view.LockedItemIcon),
              foot,
              ItemBadge().Into(view.m_HighlightItem),
          });
  return cell.Child(tile.Into(view.container).Into(view.ItemSelectButton));
}

Builder Row(int cells) {
  const Builder row = Kit::Box("InventoryRow").With<InventoryCellViewLayoutUiItem>();
  // Cells are anchored by fractions of the row: with 4 cells the share is 0.25, and column 2 spans
  // 0.5 to 0.75.
  const float share = 1.f / static_cast<float>(cells);
  for (int column = 0; column < cells; ++column) {
    const float left = static_cast<float>(column) * share;
    const Builder cell = Cell(Span({left, 0.f}, {left + share, 1.f}));
    // Pushed from left to right, so a view's index in `rowCellViews` is its column.
    row.Child(cell).Get<InventoryCellViewLayoutUiItem>()->rowCellViews.push_back(cell.Get<InventoryItemRowCellView>());
  }
  return row;
}

}  // namespace

Kit::Widget InventoryGrid(std::string name, const Place& place, int cellsPerRow) {
  const Builder grid = Kit::Box(std::move(name), place).With<RecycledList>({.padding = kMargin});
  return grid.With<InventoryScrollerController>([&](InventoryScrollerController& controller) {
    controller.scroller = grid.Get<RecycledList>();
    // The count is captured by value, because the controller keeps this function after
    // `InventoryGrid` has returned.
    controller.RowTemplate = [cellsPerRow] { return Row(cellsPerRow); };
    // Has to equal the count captured above, or the controller would reckon with rows of another
    // length.
    controller.numberOfCellsPerRow = cellsPerRow;
  });
}

Kit::Widget ItemBadge() {
  const Builder dot = Kit::Badge("Badge", "!", CentredOn({1.f, 1.f}, -24.f, -22.f).Size(56.f, 52.f))
                          .With<Kit::IdleMotion>({.pulse = 0.1f, .period = 0.9f})
                          .Hidden();
  // The component sits on the outer box and the dot is its child, so hiding the dot leaves the
  // component's own object active.
  return Kit::Box("Highlight").Child(dot).With<HighlightItem>([&](HighlightItem& badge) {
    badge.Container = dot.Object();
  });
}

}  // namespace driftshot
