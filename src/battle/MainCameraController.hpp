#pragma once

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class Animator;
class Camera;
class ParticleSystem;
class Raft;
class TeamBuild;
class UI_FlashEffect;

enum class CameraState {
  Idle,
  /// Its arrival moves the match on.
  MoveToRaft,
  /// Its arrival moves the tutorial on.
  MoveToRaftTutorial,
  FollowProjectile,
  BinocularZoom,
  /// No other state follows it.
  GameEnded,
  GameStartZoomOpponent,
  GameStartGoToPlayer,
  ExplosiveBarrelHit,
  GameStartZoomPlayer,
  GameStartGoToEnemy,
  /// A still view of both rafts.
  TeamAttackCamera,
  MoveToBoss,
};

/// The highest that a camera seeing that far above and below its middle may look, so that what reaches down to `foot`
/// stays above controls that cover that share of the screen's height.
float HighestLookAbove(float foot, float halfHeight, float coveredShare);

/// Glides and zooms the battle's camera after its target, and tells the match when it has arrived. It also plays the
/// opening fly-over, which decides who begins, and the jolts that go with a hit.
class MainCameraController : public SingletonObj<MainCameraController> {
 public:
  using CameraState = driftshot::CameraState;

  struct CameraSettins {
    Ref<Camera> MainCamera;
    Ref<TeamBuild> _TeamBuild;
    /// Has the states "BigShake" and "SmallShake".
    Ref<Animator> _Animation;
    /// How far it may go to either side.
    float X_Boundarys = 18.f;
    float Y_MinBoundary = 1.4f;
    float Y_MaxBoundary = 12.f;
    float MinZoomSize = 4.2f;
    float MaxZoomSize = 6.75f;
  };

  struct Telemetry {
    Ref<SceneObject> Target;
    float ZoomTarget = 0.f;
  };

  /// Starts it, once both teams are in place.
  void SetupCamera();
  void SetTarget(Ref<SceneObject> target, CameraState state);
  void SetTargetTutorial(Ref<SceneObject> target);

  // Zoom and shakes are all ignored during a team attack's shot.

  /// Zooms out with the power of the aim, from 0 to 1.
  void SetZoom(float value);
  void SetZoomManual(float size);
  void Shake();
  void ShakeLow();
  void SpeedLineState(bool on);
  /// Slows time to `startValue` and lets it run up again within a few frames. At most twice a second.
  void StartFreeze(float startValue);

  // The binoculars, which show both rafts

  void StartBinocularsZoom();
  void StopBinocularsZoom();
  bool ReturnBinocularZoomOutStatus() const { return m_BinocularZoomOut; }
  /// For a shot: goes back to the zoom of its aim.
  void ResetBinocularZoomed();

  CameraState _CameraState = CameraState::Idle;
  CameraSettins _CameraSettings;
  Telemetry _Telemetry;
  Ref<UI_FlashEffect> ScreenFlash;
  /// Holds the words of praise, in the upper middle of the screen's canvas.
  Ref<SceneObject> RewardingWordsPivot;
  Ref<ParticleSystem> SpeedLineEffect;
  bool m_BinocularZoomOut = false;

 private:
  void FixedUpdate() override;
  void Update() override;

  Vec3 Clamped(Vec3 goal) const;
  bool HasArrived() const;
  void CheckState();
  void OnArrived();
  void SetZoomValues(const Raft& raft);
  void FrameRaftOn(Ref<SceneObject> pivot);
  Ref<SceneObject> PivotOf(int side) const;
  void ShowBothRafts();
  float RaftsFoot() const;
  void PlayShake(std::string_view clip);
  void RunFreeze();

  void SetFirstZoom(int first);
  void FlyToStartingSide(int side);
  void EndFlyOver(int startingSide);

  /// The foot of the lower raft, which a followed ball must not drive under the controls.
  float m_RaftsFoot = 0.f;
  Vec3 m_MinClampPosition{0.f};
  Vec3 m_MaxClampPosition{0.f};
  float m_CameraSpeed = 8.f;
  float m_CameSpeedOrigin = 0.f;
  float m_CameraZoomSpeed = 3.f;
  float m_CameraZoomSpeedOrigin = 0.f;
  float m_ShotZoomTarget = 0.f;
  Ref<SceneObject> m_BinocularObj;
  bool m_CameraIsReady = false;

  bool m_FreezeEffect = false;
  float m_FreezeCounter = 1.f;
  bool m_FreezeEffectDelay = false;
  float m_FreezeEffectDelayCounter = 0.f;
};

}  // namespace driftshot
