/*
 * Builds two layouts for the home screen, a booster tile and the prize panel of a loot box, and
 * registers them. Each builder puts a component on its root and then writes the widgets it makes
 * into that component's fields through Into and Link. The TemplateList receives the functions
 * themselves, so nothing is built until one of them is called.
 */
#include "scenes/templates/home/HomeTemplates.hpp"

#include "core/menus/StillBelow.hpp"
#include "data/design/TemplateList.hpp"
#include "home/arsenal/InventoryItemRowCellView.hpp"
#include "home/cells/LootBoxPrize.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/rewards/RewardTemplates.hpp"

namespace driftshot {
namespace {

Builder BoosterPreviewCell() {
  // The plus sign starts hidden, and the view gets its object below because no Into does that for
  // it.
  const Builder empty = Kit::Picture("EmptyIcon", Centre(0, 6).Size(64), Kit::Icon("Plus")).Hidden();
  const Kit::Widget cell = Kit::ItemButton("BoosterCell", Sized(132, 136), Tone::Blue).Holding({empty});
  return cell.With<InventoryItemRowCellView>([&](InventoryItemRowCellView& view) {
    cell.Link("Icon", view.ItemIcon).Link("Amount", view.ItemAmountText).Into(view.ItemSelectButton);
    view.EmptyIcon = empty.Object();
  });
}

Builder LootBoxPrizePanel() {
  const Builder root = Kit::Box("LootBoxPrize").With<LootBoxPrize>();
  // The component has to be on the root already, since the widgets below are written straight into
  // its fields.
  LootBoxPrize& prize = *root.Get<LootBoxPrize>();
  // The two buttons and the gap take 300 + 24 + 220 = 544 of the panel's 760.
  const Builder buttons =
      Kit::Row("Buttons", BottomBand(124).Shifted(0, 76), 24.f)
          .Children({
              Kit::TextButton("ExitButton", Sized(300, 124), Tone::Green, Loc("GENERAL_Claim")).Into(prize.ExitButton),
              Kit::TextButton("ClaimX2Button", Sized(220, 124), Tone::Gold, "x2").Into(prize.ClaimX2Button),
          });
  // Measured from the middle, the prize spans -20 to 240 and the amount -145 to -55, so they stay
  // 35 apart.
  const Builder panel =
      Kit::Panel("MainInfoUI", Centre().Size(760, 760), Kit::Surface::Window)
          .Children({
              Kit::Rays("Rays", Centre(0, 110).Size(480)),
              Kit::Picture("Prize", Centre(0, 110).Size(260)).Into(prize.CenterImageUI),
              Kit::Text("Amount", Centre(0, -100).Size(400, 90), "", Kit::Display(72)).Into(prize.PrizeAmount),
              buttons,
          });
  // The dimming fades with the panel, so that the prize never reads as part of the screen behind it.
  const Builder shown = Kit::Box("Shown", Stretch())
                            .With<CanvasGroup>()
                            .Children({
                                Kit::Wash("Dimming", Stretch(-120), Palette::Outline.WithAlpha(kRewardBackdropDarkness))
                                    .With<StillBehindDim>(),
                                panel.Into(prize.MainInfoUI).Hidden(),
                            });
  // MainInfoGroup holds the dimming and the panel together, while MainInfoUI is the panel alone,
  // which starts hidden.
  return root.Child(shown.Into(prize.MainInfoGroup));
}

}  // namespace

void AddHomeTemplates(TemplateList& list) {
  list.InventoryUiItem = BoosterPreviewCell;
  list.LootBoxPrize = LootBoxPrizePanel;
  AddWorldMapTemplates(list);
}

}  // namespace driftshot
