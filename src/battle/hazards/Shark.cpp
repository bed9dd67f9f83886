/*
 * Moves a shark along a line, lifted by a height curve, and handles what it touches on the way.
 * InitialiseSharkAttack starts a run, Update advances the progress that position and animation
 * share, and EndRun reports the finish to BattleManager. The shark of a lure attack is then
 * destroyed, while that of a round attack stays and can be sent again.
 */
#include "battle/hazards/Shark.hpp"

#include "battle/BattleManager.hpp"
#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

/// Before this share of the run, the water that it meets is the water that it starts in.
constexpr float kDivesFrom = 0.9f;

}  // namespace

void Shark::OnCreate() {
  BattleManager& battle = BattleManager::Instance();
  Object().ForEachInChildren<SpriteRenderer>([&](SpriteRenderer& picture) {
    picture.SetSortingOrder(picture.SortingOrder() * battle.IncreaseSharkCounter());
  });
}

void Shark::InitialiseSharkAttack(Vec2 startPos, Vec2 endPos, AttackType type) {
  m_PosA = startPos;
  m_PosB = endPos;
  m_AttackType = type;
  m_Controller = 0.f;
  m_Attack = true;
  // Poses the shark at the start right away instead of leaving it where it was until the next
  // Update.
  MoveAlongRun();
}

void Shark::Update() {
  if (!m_Attack) return;
  // The factor is read at the present progress, so a curve that is 0 at the start would hold the
  // shark there for good. With a speed of 0.5 and a factor of 1, a run takes two seconds.
  m_Controller += Time::Delta() * ControllerSpeed * speedCurve.Evaluate(m_Controller);
  m_Controller < 1.f ? MoveAlongRun() : EndRun();
}

void Shark::MoveAlongRun() {
  SharkAnimation->Play(kAttackClip, m_Controller);
  Object().SetPosition(Lerp(m_PosA, m_PosB, m_Controller) + Vec2(0.f, yPos.Evaluate(m_Controller) * HeighMul));
}

void Shark::EndRun() {
  BattleManager& battle = BattleManager::Instance();
  m_Attack = false;
  m_Controller = 0.f;
  m_DestroyShark = m_AttackType == AttackType::LureAttack;
  if (m_DestroyShark) {
    battle.OnProjectileDestroyed(false);
    Object().Destroy();
  } else {
    battle.OnDestroyShark();
    battle.SetSharkDamageState(false);
  }
}

void Shark::OnTriggerEnter(const Contact& contact) {
  const SceneObject& other = contact.other->Object();
  if (other.Tag() == Tags::Boat) {
    Raft& raft = *other.Get<Raft>();
    // Damage of the full maxHp takes the whole piece at one touch; the hull is spared.
    if (!raft.IsHull()) raft.SetDamage(raft.maxHp, true);
  } else if (other.Tag() == Tags::Water && m_Controller >= kDivesFrom) {
    waterHitEffect.Instantiate({.position = Object().Position2D()});
    SoundManager& sounds = SoundManager::Instance();
    sounds.PlayRandomSound(sounds._Sfx.WaterCrewSplat);
  }
}

}  // namespace driftshot
