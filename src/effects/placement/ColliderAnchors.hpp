#pragma once

#include <string>

#include "effects/Configured.hpp"
#include "effects/EventList.hpp"

namespace driftshot {

class Canvas;
class Collider;

enum class ColliderAnchor { TopLeft, TopCenter, TopRight, MidLeft, MidCenter, MidRight, BotLeft, BotCenter, BotRight };

/// Offers nine points on the box round the first collider on or below its object.
class MU_ColliderAnchors : public Component {
 public:
  /// Looks again, and keeps the collider that it had if there is none now.
  bool FindCollider();
  bool CheckColliderStatus() { return FindCollider(); }

  /// Zero while there is no collider.
  Vec3 GetAnchorPosition(ColliderAnchor anchor) const;

 private:
  void OnStart() override { FindCollider(); }

  Ref<Collider> m_Collider;
  bool m_ColliderIsInChild = false;
};

struct MU_FollowTargetWithNameSettings {
  std::string TargetName;
  /// Follows a point of the target's `MU_ColliderAnchors`, not its origin.
  bool UseColliderAnchor = false;
  ColliderAnchor Anchor = ColliderAnchor::TopLeft;
  /// From that point, in pixels.
  Vec3 m_Offset{0.f};
  EventList ActivatedEvent;
  EventList DeactivatedEvent;
  EventList OnFindColliderAnchor;
};

/// Keeps a piece of interface over the object of a given name.
class MU_FollowTargetWithName : public Configured<MU_FollowTargetWithNameSettings> {
 public:
  using Configured::Configured;

  /// The anchor in pixels, with the canvas's distance from the camera as its depth. Zero while there is none.
  Vec3 GetColliderAnchor();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { DeactivatedEvent.Invoke(); }
  void FixedUpdate() override;
  void LookForCollider();
  Routine WaitForCollider();

  Ref<SceneObject> m_Target;
  Ref<Canvas> _Canvas;
  Ref<MU_ColliderAnchors> m_Anchors;
  Vec3 AnchorPosition{0.f};
  bool m_ColliderIsReady = false;
  RoutineHandle m_IsCheckingForCollider;
};

struct MU_WorldToScreenPositionSettings {
  enum class RunOn {
    WhenCreated,
    BeforeFirstFrame,
    /// Each time that it appears, as soon as there is a collider.
    OnEndFrame,
  };

  Ref<MU_ColliderAnchors> ColliderAnchor;
  RunOn _RunOn = RunOn::WhenCreated;
  driftshot::ColliderAnchor Anchor = driftshot::ColliderAnchor::TopLeft;
  /// In the world.
  Vec3 m_Offcet{0.f};
};

/// Puts a piece of interface over a point of a collider, once.
class MU_WorldToScreenPosition : public Configured<MU_WorldToScreenPositionSettings> {
 public:
  using Configured::Configured;

  /// Places the object now.
  void GetColliderAnchor();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  Routine PlaceWhenFound();

  Ref<Canvas> _Canvas;
};

}  // namespace driftshot
