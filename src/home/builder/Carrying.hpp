#pragma once

#include "engine/scene/Behaviour.hpp"

// What dragging on the raft and dragging from the list have in common.
namespace driftshot {

class BoatSlot;
class Dragable;
class HomeScreenRaftBuildComponent;

/// How far above the pointer things are carried and dropped, in world units, so that a finger does not hide them.
inline constexpr float m_ExtraPosition = 1.f;

HomeScreenRaftBuildComponent& BuilderPanel();

Vec2 PointerInWorld();
inline Vec2 CarryPoint() { return PointerInWorld() + Vec2(0.f, m_ExtraPosition); }

Ref<BoatSlot> CellAt(Vec2 point);
Ref<Dragable> PieceAt(Vec2 point);

/// Sticks a sticker on a piece that has a side free, at a point of the world.
void StickOn(Dragable& piece, SceneObject& sticker, Vec2 point);

void PlayPickAndDropSound();
void PlayThrowOffSound();

}  // namespace driftshot
