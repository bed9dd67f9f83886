#pragma once

#include "home/arsenal/EquipedUiItem.hpp"
#include "scenes/kit/Widget.hpp"

namespace driftshot {

/// Makes a widget of that size a slot that a dragged item finds, with a "Selection" frame and a button that starts out
/// off. Its parent swells while the item is over it, and so does the `follower`.
Kit::Widget AsEquipSlot(const Kit::Widget& widget, Vec2 size, Ref<SceneObject> follower = {});

/// The windows that explain the weapons, and a booster or the emojis.
Builder WeaponInfoWindow();
Builder BoosterInfoWindow();

}  // namespace driftshot
