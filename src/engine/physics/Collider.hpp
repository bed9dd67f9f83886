#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Shape.hpp"
#include "engine/scene/SceneObject.hpp"

class b2Body;
class b2Fixture;

namespace driftshot {

class Body;

inline constexpr float kDefaultFriction = 0.4f;

/// An outline that queries find and other colliders meet. It belongs to the nearest body at or above its object;
/// without one it stands still wherever its object is put. It scales and mirrors with its object.
class Collider : public Component {
 public:
  /// A trigger stops nothing, and reports what enters it.
  bool IsTrigger() const { return m_IsTrigger; }
  void SetTrigger(bool isTrigger);
  Vec2 Offset() const { return m_Offset; }
  void SetOffset(Vec2 offset);

  Ref<Body> AttachedBody() const;

  // In the world, and also when it is switched off.

  const std::vector<Shape>& WorldShapes() const;
  Rect Bounds() const;
  bool Overlaps(const Shape& area) const;
  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;

 protected:
  template <class Settings>
  explicit Collider(const Settings& settings)
      : m_Offset(settings.offset),
        m_IsTrigger(settings.isTrigger),
        m_Friction(settings.friction),
        m_Restitution(settings.restitution) {}

  /// Adds the outline as `map` places it.
  virtual void Outline(const Affine& map, std::vector<Shape>& shapes) const = 0;
  void Changed();

 private:
  friend class Body;
  friend class PhysicsWorld;

  void OnAttached() override { WatchMoves(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { Changed(); }
  void OnLayerChanged() override;

  /// Makes the solver's fixtures match the outline and the body that it now belongs to.
  void SyncFixtures(Body* body);
  void DestroyFixtures();

  Vec2 m_Offset;
  bool m_IsTrigger;
  float m_Friction;
  float m_Restitution;

  mutable std::vector<Shape> m_WorldShapes;
  mutable bool m_ShapesAreStale = true;
  bool m_AwaitsSync = false;
  bool m_FixturesAreStale = true;
  /// Its place in the order of enabling, which is the order of queries and contacts.
  std::uint64_t m_Serial = 0;

  Ref<Body> m_Body;
  b2Body* m_Host = nullptr;
  bool m_OwnsHost = false;
  std::vector<b2Fixture*> m_Fixtures;
  std::vector<Shape> m_FixtureShapes;
};

class BoxCollider : public Collider {
 public:
  struct Settings {
    Vec2 size{1.f};
    Vec2 offset{0.f};
    bool isTrigger = false;
    float friction = kDefaultFriction;
    float restitution = 0.f;
  };

  explicit BoxCollider(const Settings& settings) : Collider(settings), m_Size(settings.size) {}

  Vec2 Size() const { return m_Size; }
  void SetSize(Vec2 size);

 private:
  void Outline(const Affine& map, std::vector<Shape>& shapes) const override;

  Vec2 m_Size;
};

/// It stays round under an uneven scale, and takes the larger.
class CircleCollider : public Collider {
 public:
  struct Settings {
    float radius = 0.5f;
    Vec2 offset{0.f};
    bool isTrigger = false;
    float friction = kDefaultFriction;
    float restitution = 0.f;
  };

  explicit CircleCollider(const Settings& settings) : Collider(settings), m_Radius(settings.radius) {}

  float Radius() const { return m_Radius; }
  void SetRadius(float radius);

 private:
  void Outline(const Affine& map, std::vector<Shape>& shapes) const override;

  float m_Radius;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
 public:
  struct Settings {
    Vec2 size{0.5f, 1.f};
    Vec2 offset{0.f};
    bool isTrigger = false;
    float friction = kDefaultFriction;
    float restitution = 0.f;
  };

  explicit CapsuleCollider(const Settings& settings) : Collider(settings), m_Size(settings.size) {}

  Vec2 Size() const { return m_Size; }
  void SetSize(Vec2 size);

 private:
  void Outline(const Affine& map, std::vector<Shape>& shapes) const override;

  Vec2 m_Size;
};

/// One outline made of convex parts.
class PolygonCollider : public Collider {
 public:
  struct Settings {
    std::vector<std::vector<Vec2>> parts;
    Vec2 offset{0.f};
    bool isTrigger = false;
    float friction = kDefaultFriction;
    float restitution = 0.f;
  };

  explicit PolygonCollider(const Settings& settings);

 private:
  void Outline(const Affine& map, std::vector<Shape>& shapes) const override;

  std::vector<Shape> m_Parts;
};

/// A meeting of two colliders, as one of them sees it.
struct Contact {
  Ref<Collider> own;
  Ref<Collider> other;
  /// For a trigger, the point of `own` that is closest to the middle of `other`.
  Vec2 point{0.f};
  /// Points away from `other`. Zero for a trigger.
  Vec2 normal{0.f};
};

/// Lets a component hear of the contacts of the colliders on its object, and of those that belong to its object's
/// body. They are reported after the physics step, so a listener may change anything.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Contact&) {}
  /// One of the two colliders, or both, is a trigger.
  virtual void OnTriggerEnter(const Contact&) {}
  /// Not reported for a collider that was destroyed.
  virtual void OnTriggerExit(const Contact&) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace driftshot
