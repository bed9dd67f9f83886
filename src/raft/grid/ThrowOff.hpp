#pragma once

#include "engine/scene/Behaviour.hpp"

// How things leave a raft that is being built.
namespace driftshot {

class Body;
class Dragable;

/// Seconds from being thrown off to being gone.
inline constexpr float kThrownOffLifetime = 2.f;

/// What the grid tells the screens that edit it. Reached as `Service<RaftEditing>()`.
struct RaftEditing {
  bool IsPanelShown() const { return panel && panel->IsActive(); }

  /// A piece, sticker or crew member is leaving. It is still under its hull.
  Event<Ref<Dragable>> OnLeavingRaft;
  /// The member with this crew id is gone, and a fresh one should wait beside the raft.
  Event<int> OnCrewThrownOff;
  /// The raft builder's panel.
  Ref<SceneObject> panel;
};

/// Lets an object fall and tumble freely, through everything.
Body& LetFall(SceneObject& object);
/// Throws a body up and to a random side, spinning.
void Toss(Body& body);

/// Frees its cells, tosses it, reports its leaving and settles the columns that it stood in.
void ThrowOffRaft(Dragable& drag, float lifetime);
/// Knocks a crew member into the sea, from a cell or from beside the raft. Nothing settles.
void KnockCrewOff(SceneObject& member);

}  // namespace driftshot
