/*
 * Runs one laser shot from start to end in a single routine: after each delay it starts or stops
 * effects, and it raises `OnOpenCollider` once, right after the beam starts.
 */
#include "crew/weapons/LazerController.hpp"

#include "effects/animators/PoseAnimators.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace driftshot {
namespace {

using Stage = std::vector<Ref<ParticleSystem>>;

constexpr float kAfterglow = 1.f;

void Shrink(const Stage& stage) {
  for (const Ref<ParticleSystem> effect : stage) {
    // One without an `AB_Scale` must keep its size, since nothing in `Play` would grow it back.
    if (effect->Object().Get<AB_Scale>()) effect->Object().SetLocalScale(0.f);
  }
}

void Play(const Stage& stage) {
  for (const Ref<ParticleSystem> effect : stage) {
    effect->Play();
    if (const Ref<AB_Scale> growth = effect->Object().Get<AB_Scale>()) growth->PlayAnimation();
  }
}

void Stop(const Stage& stage) {
  for (const Ref<ParticleSystem> effect : stage) effect->Stop();
}

}  // namespace

Routine LazerController::Shine() {
  Shrink(FirstPS);
  Shrink(SecondPS);

  co_await Seconds(FirstDelay);
  Play(FirstPS);

  co_await Seconds(SecondDelay);
  Play(SecondPS);
  OnOpenCollider.Invoke();

  co_await Seconds(EndDelay);
  Stop(FirstPS);
  Stop(SecondPS);
  // Freed from its parent, it fades for one more second even if the parent moves or goes.
  Object().SetParent(nullptr);
  Object().DestroyAfter(kAfterglow);
}

}  // namespace driftshot
