/*
 * Turns things on the raft into loose bodies that fall away and vanish. `ThrowOffRaft` frees the
 * cells, tosses the object, reports it and then settles the columns, while `KnockCrewOff` does its
 * own reporting and leaves the columns as they are. Both rely on `LetFall` to drop the collider,
 * and on the object having a body.
 */
#include "raft/grid/ThrowOff.hpp"

#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewMember.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Body.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"

namespace driftshot {
namespace {

constexpr float kTossLift = 200.f;
constexpr float kTossSideways = 50.f;
constexpr float kTossTorque = 50.f;

constexpr int kThrowOffClip = 1;
constexpr int kKnockedOffOrder = -100;

void Loosen(Body& body) {
  body.SetType(BodyType::Dynamic);
  body.Unfreeze();
}

}  // namespace

Body& LetFall(SceneObject& object) {
  if (const Ref<Collider> collider = object.Get<Collider>()) {
    // Its place must be free in this very frame, and a component only goes at the frame's end.
    collider->SetEnabled(false);
    collider->Remove();
  }
  Body& body = *object.Get<Body>();
  Loosen(body);
  return body;
}

void Toss(Body& body) {
  const float side = Random::Range(0, 2) == 1 ? 1.f : -1.f;
  Loosen(body);
  // With a mass of 1 the same force throws everything alike, four times as strongly up as
  // sideways.
  body.SetMass(1.f);
  body.AddForce({side * kTossSideways, kTossLift});
  body.AddTorque(Random::Range(-kTossTorque, kTossTorque));
}

void ThrowOffRaft(Dragable& drag, float lifetime) {
  // The base cell is found through the parent, so it must be fetched before the parent is cleared;
  // it is needed again for settling.
  const Ref<BoatSlot> base = drag.BaseCell();
  drag.LeaveCells();
  Toss(LetFall(drag.Object()));
  // This comes before the change of parent, because listeners to the leaving event may expect the
  // object still under its hull.
  drag.DestroSceneObject(lifetime);
  drag.ChangeParent(nullptr);
  if (!base) return;
  base->ArangeSlots();
  if (drag.Shape().hasOverhang) base->rightSlot->ArangeSlots();
}

void KnockCrewOff(SceneObject& member) {
  member.Get<Dragable>()->LeaveCells();
  SoundManager& sound = SoundManager::Instance();
  sound.PlayIndexSound(sound.UI_Sfx.GeneralUI, kThrowOffClip);
  Toss(LetFall(member));
  member.SetParent(nullptr);

  CrewMember& crew = *member.Get<CrewMember>();
  crew.anim->SetTrigger(CrewAnimation::Die);
  crew.SetSpriteLayer(kKnockedOffOrder, SortingLayers::Ui);
  Service<RaftEditing>().OnCrewThrownOff.Invoke(member.Get<Dragable>()->id);
  member.DestroyAfter(kThrownOffLifetime);
}

}  // namespace driftshot
