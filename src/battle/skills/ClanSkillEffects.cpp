/*
 * Runs the shark attack as one timed routine: the effect grows, the shark leaps, the hull is
 * bitten, and the effect shrinks away. The splash and its sound run on a separate timer started
 * beside it, so changing one timing does not move the other.
 */
#include "battle/skills/ClanSkillEffects.hpp"

#include "battle/skills/SideOnTurn.hpp"
#include "core/sound/SoundManager.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace driftshot {
namespace {

constexpr int kSharkClip = 3;
constexpr float kSplashDelay = 2.5f;
constexpr float kSuspense = 1.f;
// From the start of the shark's leap.
constexpr float kBiteDelay = 0.3f;
constexpr float kRetreatDelay = 2.f;
/// Of each piece's full health.
constexpr float kBitePercentage = 50.f;

}  // namespace

void ClanSkillEffects::MainParticlesState(bool on) const {
  for (const Ref<ParticleSystem> effect : SkillMainPS) on ? effect->Play() : effect->Stop();
}

void ClanSkillEffects::OnStart() {
  SoundManager& sounds = SoundManager::Instance();
  sounds.PlayIndexSound(sounds._Sfx.WindsSounds, 0);
  CallAfterRealSeconds(this, kSplashDelay, [this, &sounds] {
    WaterSplats->SetActive(true);
    sounds.PlayIndexSound(sounds._Sfx.SfxMainSounds, kSharkClip);
  });
  StartRoutine(Attack());
}

Routine ClanSkillEffects::Attack() {
  MainParticlesState(true);
  // The suspense is part of the awaited sequence, so the leap starts a second after the growth
  // ends.
  co_await ScaleTo(_StartScale.EndScale).AppendInterval(kSuspense);

  SharkAnimator->SetTrigger("PlayTrigger");
  co_await Seconds(kBiteDelay);
  // Looked up only at the bite, since the hull may be gone by then, in which case nothing is
  // bitten.
  if (const Ref<Raft> hull = TeamOnTurn().Hull()) hull->DestroyAllRaftPiecesAtHit(kBitePercentage, false);

  // Both delays count from the leap, so 2 - 0.3 leaves 1.7 seconds to wait.
  co_await Seconds(kRetreatDelay - kBiteDelay);
  MainParticlesState(false);
  ScaleTo(Vec3(0.f));
}

Sequence ClanSkillEffects::ScaleTo(Vec3 scale) {
  const Sequence sequence(this);
  // Each axis has its own duration, hence three tweens, all inserted at 0 to run side by side.
  for (int axis = 0; axis < 3; ++axis) {
    const auto get = [this, axis] { return Object().LocalScale()[axis]; };
    const auto set = [this, axis](float value) {
      // Read afresh at each step, because the other axes' tweens change the same scale meanwhile
      // and an older copy would undo their work.
      Vec3 changed = Object().LocalScale();
      changed[axis] = value;
      Object().SetLocalScale(changed);
    };
    sequence.Insert(
        0.f, TweenTo(PropertyOf(this, get, set), scale[axis], _StartScale.Duration[axis]).Eased(_StartScale.EaseLine));
  }
  return sequence;
}

}  // namespace driftshot
