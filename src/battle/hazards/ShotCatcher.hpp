#pragma once

#include <vector>

#include "battle/hazards/ThrowSearch.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Projectile;

/// A creature that waits for a missed shot, catches it and throws it onto the raft that is under fire.
class ShotCatcher : public Component, public ContactListener {
 public:
  static constexpr float kMarkerRadius = 0.15f;

  // Set by the template
  /// Throws go along its down axis.
  Ref<SceneObject> ShotPoint;
  std::vector<AudioClip> HitSounds;
  Event<> OnThrow;

  /// The shot that it waits for.
  Ref<Projectile> Target;
  /// It no longer follows the shot.
  bool m_StopMovmenet = false;
  /// It holds the shot, and keeps still.
  bool SimulateTrajectory = false;

  // Its throw
  float ShotPower = 0.f;
  ThrowPath m_Points{};
  /// The marker on the raft, while it holds the shot.
  Ref<SceneObject> m_Target;

 protected:
  void OnTriggerEnter(const Contact& contact) override;
  void OnDestroy() override { RemoveMarker(); }

  /// Stops the shot where it is. `aim` is where it will be thrown.
  virtual void Seize(Vec2 aim) = 0;
  virtual void AfterThrow() = 0;

  /// Catches nothing any more, and is soon gone.
  void Leave();
  /// 1 for a shot of the player's, which flies to the right, and -1 for the opponent's.
  float ShotHeading() const;

 private:
  Routine CatchAndThrow();
  void Throw();
  void RemoveMarker();
};

}  // namespace driftshot
