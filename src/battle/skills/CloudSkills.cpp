/*
 * Plays the two cloud skills against the side on turn, fitted to the size of its raft. The acid
 * rain's routine spawns drops over time, and each drop deals with what it hits by itself through
 * its trigger contact. The sleep cloud is set up at once and here only scales its smoke and starts
 * the crew's particles.
 */
#include "battle/skills/CloudSkills.hpp"

#include <numeric>

#include "battle/skills/SideOnTurn.hpp"
#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "core/tools/GetCalc.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace driftshot {
namespace {

constexpr int kCloudClip = 2;

constexpr Vec2 kLowCloud{0.44f, 5.23f};
constexpr Vec2 kHighCloud{0.44f, 6.79f};
constexpr float kGatherSeconds = 1.f;
constexpr int kShowers = 2;
constexpr float kLongestDripPause = 0.2f;

constexpr float kDropDamage = 40.f;
constexpr float kLaterDamage = 20.f;
constexpr int kLaterRounds = 2;

struct SmokeFit {
  Vec2 scale;
  float height;
};

// Small rafts share the default case, and so does a sunk one, which `RaftSizeOnTurn` reports as
// small.
SmokeFit SmokeFitFor(Raft::RaftSize size) {
  switch (size) {
    case Raft::RaftSize::Large: return {{29.85f, 14.92f}, 2.81f};
    case Raft::RaftSize::Mid: return {{23.73f, 11.87f}, 2.32f};
    default: return {{19.02f, 9.51f}, 1.93f};
  }
}

void PlayCloudSound() {
  SoundManager& sounds = SoundManager::Instance();
  sounds.PlayIndexSound(sounds._Sfx.SfxMainSounds, kCloudClip);
}

}  // namespace

void ClanSkillEffects_AcidRain::OnStart() {
  PlayCloudSound();
  TargetPositionBySize->SetLocalPosition(RaftSizeOnTurn() == Raft::RaftSize::Large ? kHighCloud : kLowCloud);
  StartRoutine(Rain());
}

Routine ClanSkillEffects_AcidRain::Rain() {
  for (const Ref<ParticleSystem> effect : Particles) effect->Play();
  co_await Seconds(kGatherSeconds);

  // Chosen once, before the first drop, so both showers use the same points even if the hull sinks
  // meanwhile.
  const std::vector<Ref<SceneObject>>& points = DropPoints();
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  for (int shower = 0; shower < kShowers; ++shower) {
    // Shuffling indexes gives each point exactly one drop per shower in a mixed order. Twelve
    // points would make 24 drops in all.
    for (const int index : GetCalc::ShuffleInt(order)) {
      // The pause comes before each drop, so a shower over twelve points lasts at most about 12 ×
      // 0.2 = 2.4 seconds.
      co_await Seconds(Random::Range(0.f, kLongestDripPause));
      const Placement at{.position = points[index]->Position2D(), .angle = points[index]->Angle()};
      // Only the first shower's drops carry damage. Those of the second fall and burst for show,
      // so the number of showers does not change the harm done.
      RainDropTemplate.Instantiate(at)->Get<ClanSkill_RainDrop>()->Init(shower == 0);
    }
  }
  for (const Ref<ParticleSystem> effect : Particles) effect->Stop();
}

const std::vector<Ref<SceneObject>>& ClanSkillEffects_AcidRain::DropPoints() const {
  switch (RaftSizeOnTurn()) {
    case Raft::RaftSize::Large: return DropPoints_4x6;
    case Raft::RaftSize::Mid: return DropPoints_3x5;
    default: return DropPoints_3x4;
  }
}

void ClanSkill_RainDrop::OnTriggerEnter(const Contact& contact) {
  const SceneObject& other = contact.other->Object();
  const bool isCrew = other.Tag() == Tags::Player;
  // A drop can touch several things before it is removed, and the doomed test keeps it from
  // bursting or hurting twice. Contacts with anything but crew and rafts are ignored, and the drop
  // falls on.
  if (Object().IsDoomed() || (!isCrew && other.Tag() != Tags::Boat)) return;

  if (m_ApplyDamage && isCrew) other.Get<CrewMember>()->SetAcidRainDamage(kLaterDamage, kLaterRounds, kDropDamage);
  if (m_ApplyDamage && !isCrew) other.Get<Raft>()->SetAcidRainDamage(kLaterDamage, kLaterRounds, kDropDamage);
  // Outside the damage tests, so that a harmless drop bursts as well.
  HitEffect.Instantiate({.position = Object().Position2D(), .angle = Object().Angle()});
  Object().Destroy();
}

void ClanSkillEffects_Sleep::OnStart() {
  PlayCloudSound();
  const SmokeFit fit = SmokeFitFor(RaftSizeOnTurn());
  SmokeSize->SetLocalScale(fit.scale);
  SmokeSize->SetLocalPosition(Vec2(0.f, fit.height));
  for (const Ref<CrewMember> member : TeamOnTurn().Members()) member->GetHelper()->SleepParticles->Play();
}

}  // namespace driftshot
