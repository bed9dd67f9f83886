#pragma once

#include <array>

#include "crew/weapons/Weapon.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/LayerMask.hpp"

namespace driftshot {

/// What makes one shot a tennis ball and another a rocket. Projectiles read it and never change it.
struct BoosterObject {
  /// `None` is a weapon's own ball or laser.
  enum class BoosterType {
    None,
    BS_Rocket,
    BS_Multiballs,
    BS_Grenade,
    BS_Balls,
    BS_Lure,
    BS_Glove,
    BS_Dynamite,
    BS_Hammer,
  };

  /// A torque, applied once at the launch.
  struct SpinEffect {
    bool Active = false;
    float Speed = 0.f;
  };
  /// It bounces on after a hit, until its damage has worn down to 1.
  struct RicochetEffect {
    bool Active = false;
    /// The share of its damage that a hit leaves. Above a half, rounding up would keep it at 2 for ever.
    float Value = 0.5f;
    /// What it can hit again once it has been further away than `CircleCastSize`.
    driftshot::LayerMask LayerMask;
    float CircleCastSize = 0.f;
  };
  /// It points the way that it flies, plus `Value` degrees.
  struct TrajectoryEffect {
    bool Active = false;
    float Value = 0.f;
  };
  /// It damages everything within the radius `Value`.
  struct AoeEffect {
    bool Active = false;
    float Value = 0.f;
  };
  /// Its first contact lights a fuse, which counts down from `Time`.
  struct TimerEffect {
    bool Active = false;
    float Time = 0.f;
  };
  /// A tap during its flight raises its tap event.
  struct TapEffect {
    bool Active = false;
  };
  struct CameraShakeEffect {
    bool Active = false;
  };

  struct ProjectileEffects {
    SpinEffect spin;
    RicochetEffect ricochet;
    TrajectoryEffect trajectory;
    AoeEffect aoe;
    TimerEffect timer;
    TapEffect tap;
    CameraShakeEffect camShake;
  };

  /// Any of the effects may be left out.
  struct Templates {
    Template WaterSplashTemplate;
    /// For a hit that it survives.
    Template RicochetHitEffect;
    Template DestroyEffect;
    /// The looks of a ball that has split, and of its two copies.
    std::array<Sprite, 3> BallsSprites;
  };

  /// A definition has no tap action of its own: each template binds one to its projectile's tap event.
  void TapAction() const {}

  BoosterType BoosterTypes = BoosterType::None;
  /// A shield of this element deflects it.
  Weapon::WeaponType Type = Weapon::WeaponType::Ball;
  /// Its clip in the impact and destroy sets.
  int AudioIndex = 0;
  /// A hit shows the destroy effect in place of the ricochet's.
  bool DestroyOnImpact = false;
  /// Where its fuse runs out, a shark attacks.
  bool TriggerSharkAttack = false;
  /// A ricocheting shot that has lain on something for a second drops out of play.
  bool AutoFall = false;
  bool ScareEffect = false;
  float ScareEffectRange = 0.f;
  float PushForce = 0.f;
  /// Damage that strikes `TimedDmgRound` rounds after the hit; none at 0.
  float TimedDmg = 0.f;
  int TimedDmgRound = 0;
  bool AcidDmg = false;
  /// A hit also burns what stands in front of it and behind it.
  bool FireDmgFrontBackPosition = false;
  float ProjectileDamage = 0.f;
  float Mul_Plastic = 1.f;
  float Mul_Wood = 1.f;
  float Mul_Metal = 1.f;
  ProjectileEffects _pe;
  Templates BoosterTemplates;
};

}  // namespace driftshot
