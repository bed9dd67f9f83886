#pragma once

#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/timing/Curve.hpp"

namespace driftshot {

class Animator;

/// Leaps across a raft, and bites off every piece that it touches.
class Shark : public Component, public ContactListener {
 public:
  enum class AttackType { RoundAttack, LureAttack };

  static constexpr const char* kAttackClip = "SharkAttack";

  void InitialiseSharkAttack(Vec2 startPos, Vec2 endPos, AttackType type);

  // Set by the template
  /// Its clip is one second long, and is posed at the run's progress.
  Ref<Animator> SharkAnimation;
  Template waterHitEffect;
  /// Runs a second, and the factor on that along the run.
  float ControllerSpeed = 1.f;
  Curve speedCurve = Curve::Constant(1.f);
  /// The height of the leap, and the factor on that along the run.
  float HeighMul = 1.f;
  Curve yPos;

 private:
  void OnCreate() override;
  void Update() override;
  void OnTriggerEnter(const Contact& contact) override;
  void MoveAlongRun();
  void EndRun();

  AttackType m_AttackType = AttackType::RoundAttack;
  bool m_Attack = false;
  bool m_DestroyShark = false;
  /// The run's progress, from 0 to 1.
  float m_Controller = 0.f;
  Vec2 m_PosA{0.f};
  Vec2 m_PosB{0.f};
};

}  // namespace driftshot
