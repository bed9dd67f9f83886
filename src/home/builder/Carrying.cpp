/*
 * Finds what lies under a point of the world and attaches stickers there, for both ways of
 * dragging. Cells and pieces are looked up on separate physics layers, so a piece does not hide
 * the cell beneath it.
 */
#include "home/builder/Carrying.hpp"

#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/timing/Tween.hpp"
#include "home/HomeScreenMenu.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"

namespace driftshot {
namespace {

constexpr int kThrowOffClip = 1;
constexpr int kPickAndDropClip = 3;
constexpr float kStickerDepth = -0.1f;

template <class T>
Ref<T> FindAt(Vec2 point, int layer) {
  const Ref<Collider> found = Physics::Overlap(Shape::Point(point), LayerMask{layer});
  // Just one collider is examined, even where several on the layer overlap.
  return found ? found->Object().Get<T>() : nullptr;
}

void PlayClip(int clip) {
  SoundManager& sound = SoundManager::Instance();
  sound.PlayIndexSound(sound.UI_Sfx.GeneralUI, clip);
}

}  // namespace

HomeScreenRaftBuildComponent& BuilderPanel() { return HomeScreenMenu::Current().GetHomeScreenRaftBuildComponent(); }

Vec2 PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

Ref<BoatSlot> CellAt(Vec2 point) { return FindAt<BoatSlot>(point, Layers::RaftSlot); }
Ref<Dragable> PieceAt(Vec2 point) { return FindAt<Dragable>(point, Layers::Raft); }

void StickOn(Dragable& piece, SceneObject& sticker, Vec2 point) {
  sticker.SetParent(piece.Object());
  // Set after the parent, so the sticker lands on the given world point whatever the piece's own
  // position. The zero angle below is local and lines it up with the piece.
  sticker.SetPosition(Vec3(point, kStickerDepth));
  sticker.SetLocalEuler(Vec3(0.f));
  piece.AddSticker(sticker, piece.GetStickerIndex());
  // An older tween still running could fight the new one over the scale.
  KillTweens(Ref<SceneObject>(sticker));
  TweenScale(sticker, 1.f, 0.2f).From(1.6f).Eased(Ease::OutBack);
}

void PlayPickAndDropSound() { PlayClip(kPickAndDropClip); }
void PlayThrowOffSound() { PlayClip(kThrowOffClip); }

}  // namespace driftshot
