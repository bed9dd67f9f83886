/*
 * Builds the slot for equipped items and registers the arsenal's templates. EquipSlot lays out the
 * empty and the equipped look, and passes the widget to AsEquipSlot, which adds the frame,
 * collider, button and `EquipedUiItem` component. EquipSlot then fills in the fields of that
 * component which belong to its own layout.
 */
#include "scenes/templates/arsenal/ArsenalTemplates.hpp"

#include "core/Layers.hpp"
#include "effects/animators/TweenAnimators.hpp"
#include "engine/physics/Collider.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/arsenal/InventoryGrid.hpp"
#include "tutorial/badges/Highlights.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kSlotSize{200.f, 206.f};
/// A dragged item floats above the finger. With this much more at its top, a slot takes it if either is over it.
constexpr float kHeadroom = 50.f;

Builder EquipSlot() {
  const Builder empty = Kit::Picture("EmptyState", Stretch(), "Kit/Panel/PlumWell")
                            .Child(Kit::Picture("Plus", Centre().Size(84), Kit::Icon("Plus"), kWhite.WithAlpha(0.35f)))
                            .Hidden();
  const Kit::Widget equipped =
      Kit::Picture("EquipedState", Stretch(), Kit::CellSprite(Tone::Gold))
          .Children({Kit::Picture("Icon", Stretch(24, 20, 24, 36)),
                     Kit::Text("Amount", BottomBand(50, 18).Shifted(0, 16), "", Kit::Display(38).Right())});
  const Builder badge = ItemBadge();
  // Without a sprite the face is a bare box. Both looks go onto it, so they sink with it when
  // pressed.
  const Kit::Widget slot = Kit::Pressable("EquipSlot", Centre().Size(kSlotSize), {}).Holding({empty, equipped});
  // `Edit` needs the `EquipedUiItem` that AsEquipSlot adds, so it has to come after that call.
  return AsEquipSlot(slot, kSlotSize).Child(badge).Edit<EquipedUiItem>([&](EquipedUiItem& item) {
    equipped.Link("Icon", item.ItemIcomImg).Link("Amount", item.ItemAmountTxt).Into(item.EquipedState);
    item.EmptyState = empty.Object();
    item.Highlightitem = badge.Get<HighlightItem>();
  });
}

}  // namespace

Kit::Widget AsEquipSlot(const Kit::Widget& widget, Vec2 size, Ref<SceneObject> follower) {
  const Builder frame = Kit::SelectionFrame("Selection", Stretch(-10, -10, -10, -6)).Hidden();
  // The collider grows only upwards: a slot 206 high gets one 256 high, moved up by 25, which
  // reaches from 103 below the centre to 153 above it. The button has to be added before
  // `EquipedUiItem`, whose setup fetches it from the same object.
  return widget.Child(frame)
      .Layer(Layers::UI)
      .With<BoxCollider>({.size = size + Vec2(0.f, kHeadroom), .offset = {0.f, kHeadroom / 2.f}, .isTrigger = true})
      .With<RectTransformScaler>({.OptionalFollower = follower})
      .With<Button>()
      .Disabled()
      .With<EquipedUiItem>([&](EquipedUiItem& item) {
        item.Selected = frame.Object();
        item.EquipedItemBtn = widget.Get<Button>();
      });
}

void AddArsenalTemplates(TemplateList& list) {
  // The functions themselves are stored, so nothing is built at this point.
  list.EquipedUiItem = EquipSlot;
  list.WeaponInfoPrefab = WeaponInfoWindow;
  list.BoosterInfoPrefab = BoosterInfoWindow;
}

}  // namespace driftshot
