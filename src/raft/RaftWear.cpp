/*
 * At each hit on the raft, redraws the cracks from the share of health that is left, then flashes
 * the raft's picture and fades the flash out.
 */
#include "raft/RaftWear.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/timing/Tween.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kFlashTime = 0.25f;

}  // namespace

void RaftWear::OnCreate() { Object().Get<Raft>()->OnHit.Add(this, &RaftWear::ShowHit); }

void RaftWear::ShowHit(float healthLeft) {
  const float wear = 1.f - healthLeft;
  for (const Crack& crack : m_Settings.cracks) {
    // With three stages and `opensAt` 0.5, a wear of 0.8 gives 0.6 * 3 = 1.8, so stage 1.
    const int stage = FloorToInt(InverseLerp(crack.opensAt, 1.f, wear) * crack.stages.size());
    // Full wear gives an index one past the last stage, hence the cap.
    crack.picture->SetSprite(crack.stages[std::min<std::size_t>(stage, crack.stages.size() - 1)]);
    crack.picture->Object().SetActive(wear > crack.opensAt);
  }

  const Ref<SpriteRenderer> picture = Object().Get<Raft>()->ReturnRaftSpriteRenderer();
  // A fade still running from the last hit would write the flash too.
  KillTweens(picture);
  TweenNumber(picture, m_Settings.flash, 0.f, kFlashTime,
              [picture](float alpha) { picture->SetFlash(kWhite.WithAlpha(alpha)); });
}

}  // namespace driftshot
