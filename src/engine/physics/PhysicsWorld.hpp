#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Services.hpp"
#include "engine/physics/Physics.hpp"

namespace driftshot {

inline b2Vec2 ToNative(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromNative(b2Vec2 vector) { return {vector.x, vector.y}; }
inline Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }
inline Body& BodyOf(b2Body& body) { return *reinterpret_cast<Body*>(body.GetUserData().pointer); }

/// The inside of this folder. Box2D only pushes solid things apart: it neither sees colliders that moved since its
/// last step nor pairs all kinds of trigger, so queries and triggers work on the list that is kept here.
class PhysicsWorld : private b2ContactListener, private b2ContactFilter {
 public:
  /// A running collider, with what a search needs to pass it over quickly.
  struct Entry {
    Collider* collider;
    Rect bounds;
    int layer = 0;
    bool isTrigger = false;
    /// False while its body is not simulated.
    bool present = false;
  };

  PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Body& body);
  void Remove(Body& body);
  void NoteChanged() { m_HasChanges = true; }

  /// Brings the entries and the solver's fixtures up to date with the scene.
  void Sync();
  const std::vector<Entry>& Entries();

  Body* BodyAbove(SceneObject& object) const;
  b2Body* NewBody();
  void SetLayersMeet(int a, int b, bool meet);

 private:
  /// Two colliders that touch, the older first.
  struct Pair {
    auto Key() const { return std::tuple(serials[0], serials[1], isTrigger); }

    std::uint64_t serials[2];
    bool isTrigger;
    /// As the first sees it.
    Contact contact;
  };

  void Step();
  void NoteCollision(b2Contact& contact);
  void FindTriggerPairs();
  void NotePair(Collider& a, Collider& b, bool isTrigger, Vec2 point, Vec2 normalFromAToB);
  void ReportContacts();
  void Report(const Pair& pair, void (ContactListener::*notice)(const Contact&));

  void BeginContact(b2Contact* contact) override { NoteCollision(*contact); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  b2World m_Solver{ToNative(Physics::kGravity)};
  std::array<LayerMask, kLayerCount> m_Meets;
  std::vector<Entry> m_Entries;
  std::vector<Body*> m_Bodies;
  std::unordered_map<const SceneObject*, Body*> m_BodyOfObject;
  std::vector<Pair> m_Touching;
  std::vector<Pair> m_TouchedBefore;
  std::uint64_t m_NextSerial = 0;
  bool m_HasChanges = false;
};

}  // namespace driftshot
