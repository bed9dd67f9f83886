#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Animator;
class Camera;
class CrewMember;
struct TemplateList;

/// Runs the pyramid mode, in which whole crews trade volleys until the opponent's is down. The player cannot lose.
class PyramidWarManager : public Component {
 public:
  struct Teams {
    std::string Team;
    /// An entry may be empty.
    std::vector<Ref<CrewMember>> CrewMembers;
  };

  /// Fires the volley of the side on turn.
  void Shoot();
  void ChangeRound();
  void Win();

  /// A projectile has hit somebody, or the sea.
  void OnHitTarget();
  /// The volley is watched for its end, so nothing has to be counted.
  void OnProjectileDestroyed() {}

  /// From `valueA` to `valueB` as `t` goes from `max` down to `min`.
  static float GetLerpValue(float valueA, float valueB, float t, float min, float max) {
    return Lerp(valueA, valueB, InverseLerp(max, min, t));
  }

  // Set by the scene
  /// Its crew weapons are the ones that the mode's crews draw.
  std::shared_ptr<const TemplateList> Templates;
  /// One for each of those weapons.
  std::vector<Template> Projectiles;
  /// Has a `RubberBand`.
  Template AimMarker;
  /// The player's and the opponent's.
  std::array<Teams, 2> _Teams;
  std::array<Ref<SceneObject>, 2> RaftPivots;
  Ref<Camera> _Cam;
  /// Has the trigger "Win" and the switch "Winner".
  Ref<Animator> _Animator;
  /// At the shortest drag, and at the longest.
  float PowerMin = 0.f;
  float PowerMax = 0.f;

  /// The side on turn.
  int TeamRound = 0;
  /// The opponent's volleys so far.
  int RoundCOunter = 0;
  bool CanAttack = false;
  bool GameIsOver = false;
  /// Also sets the camera's pace.
  float ShootPower = 0.f;
  /// How far the aim has been drawn, from 0 to 1.
  float PlayerControlValue = 0.f;
  Ref<SceneObject> CameraTarget;

 private:
  void OnStart() override;
  void Update() override;
  void FixedUpdate() override;

  std::vector<Ref<CrewMember>> Living(int side) const;
  void PlayerControllers();
  void AiControllers();
  Routine SimulateAiAttack();
  void AimCrew() const;
  void Celebrate();
  void CameraController();

  Ref<SceneObject> m_AimDragClone;
  Vec2 m_ClickPosition{0.f};
  /// A volley is in flight.
  bool m_Shoot = false;
  std::vector<Ref<SceneObject>> m_ProjectilesArray;
  Vec2 m_CamPosition{0.f};
  float m_CamZoom = 0.f;
};

}  // namespace driftshot
