/*
 * Lets a piece or crew member find and free the cells it covers, and looks after the stickers on a
 * piece's sides. Its base cell is its parent in the scene, and a sticker's place in `stickersObj`
 * is its side.
 */
#include "raft/grid/Dragable.hpp"

#include <algorithm>

#include "engine/physics/Body.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/ThrowOff.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kStickerLift{0.f, 10.f};
constexpr float kStickerTorque = 100.f;

}  // namespace

Ref<BoatSlot> Dragable::BaseCell() const {
  const Ref<SceneObject> parent = Object().Parent();
  return parent ? parent->Get<BoatSlot>() : nullptr;
}

void Dragable::LeaveCells() {
  const Ref<BoatSlot> base = BaseCell();
  if (!base) return;
  // The neighbours may hold something else, so a cell is emptied only if this object is in it.
  for (const Ref<BoatSlot>& cell : {base, base->upSlot, base->OverhangSlot()}) {
    if (cell && cell->partInSlot == Object()) cell->Empty();
  }
}

void Dragable::CleanStickerObj(Ref<SceneObject> sticker) {
  // Leaves a gap instead of closing up, so the other stickers keep their sides.
  std::ranges::replace(stickersObj, sticker, Ref<SceneObject>());
}

int Dragable::GetStickerIndex() const {
  const auto free = std::ranges::find(stickersObj, Ref<SceneObject>());
  return free == stickersObj.end() ? kNone : static_cast<int>(free - stickersObj.begin());
}

int Dragable::GetStickerID(int side) const {
  return stickersObj.at(side) ? stickersObj[side]->Get<Dragable>()->id : kNone;
}

Vec3 Dragable::GetStickerPosition(int side) const {
  return stickersObj.at(side) ? stickersObj[side]->LocalPosition() : Vec3(0.f);
}

void Dragable::DropStickers() {
  // The list is emptied before they fall, so the piece no longer counts them as its own.
  for (const Ref<SceneObject>& sticker : std::exchange(stickersObj, {})) {
    if (!sticker) continue;
    // Without a parent they do not follow the piece, or go when it is destroyed.
    sticker->SetParent(nullptr);
    Body& body = LetFall(*sticker);
    body.AddForce(kStickerLift);
    body.AddTorque(Random::Range(-kStickerTorque, kStickerTorque));
    sticker->DestroyAfter(kThrownOffLifetime);
  }
}

void Dragable::DestroSceneObject(float delay) {
  // Told at once, even when the object itself stays for the delay.
  Service<RaftEditing>().OnLeavingRaft.Invoke(this);
  if (delay > 0.f) return Object().DestroyAfter(delay);
  Object().Destroy();
}

}  // namespace driftshot
