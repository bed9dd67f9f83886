// How hulls and pieces are hurt, and what happens when they break.
#include "battle/BattleManager.hpp"
#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "core/sound/HapticManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/design/TemplateList.hpp"
#include "data/missions/MissionsManager.hpp"
#include "effects/animators/ShakeObject.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/physics/Body.hpp"
#include "raft/Raft.hpp"
#include "raft/floating/BuoyanceEffect.hpp"

namespace driftshot {
namespace {

constexpr float kHullShare = 0.4f;
/// More than any piece has.
constexpr float kSinkingDamage = 999.f;

// Seconds that the red bar waits before it follows the health bar.
constexpr float kRedBarHold = 0.5f;
constexpr float kRedBarSpeed = 2.f;

constexpr int kNoDebrisPercent = 30;
constexpr float kLeastDebrisAngle = 30.f;
constexpr float kMostDebrisAngle = 130.f;

// The score is added even when no battle menu is there to show it.
void ChargePlayer(float score) {
  GameManager::Instance().AddSpecialShotScore(score);
  const Ref<InGameMenu> menu = UiManager::Instance().InGameMenu;
  if (menu && menu->m_InGameControlsComponent) menu->m_InGameControlsComponent->UpdateSpecialAttackBar(false, true);
}

void SetFill(SceneObject& fill, float share) { fill.SetLocalScale(Vec3(Clamp01(share), 1.f, 1.f)); }

// The search can also turn up the hull itself, which is removed. The result is a list of its own,
// so callers may detach pieces while they go through it.
std::vector<Ref<Raft>> PiecesOf(const Raft& hull) {
  std::vector<Ref<Raft>> pieces = hull.Object().GetAllInChildren<Raft>();
  std::erase_if(pieces, [](Ref<Raft> part) { return part->IsHull(); });
  return pieces;
}

}  // namespace

// Takes the health, passes a share to the hull, shows the hit and, at zero, breaks the raft. A
// blow of 50 on a piece with 40 health leaves it at -10 and costs the hull 20: the share is taken
// from the whole blow, not from the health that was left.
void Raft::SetDamage(float damage, bool applyDamageToHull) {
  BattleManager& battle = BattleManager::Instance();
  if (isDestroyed || battle.State().m_MatchDamageEnded) return;

  hpObject->SetActive(true);
  // Damage during the shark state charges no special attack.
  if (!battle.State().m_SharkDamageState) FillSpecialAttack(damage);
  // Kept before the subtraction, as the red bar slides down from here.
  m_RedHP = hp;
  hp -= damage;
  if (battle.IsPlayersTurn() && hp > 0.f) MissionsManager::Instance().DealtDamage(damage);

  if (shipHull && applyDamageToHull) shipHull->SetDamage(damage * kHullShare, true);
  // That may have sunk the hull, which has then broken this piece already.
  if (isDestroyed) return;

  ShowHealth();
  HitEffects();
  if (hp > 0.f) return;
  DestroyRaftPiece();
  // Not before now, or the hull could not have taken its pieces and crew down with it.
  if (IsHull()) battle.SetMatchDamageEnded(true);
  ReportDestruction();
}

void Raft::FillSpecialAttack(float damage) const {
  BattleManager& battle = BattleManager::Instance();
  // The side is that of the raft being hit, so a hit on the opponent's raft counts as the player's
  // blow.
  const Blow blow{.Damage = damage,
                  .ByPlayer = TeamIndex == kOpponentSide,
                  .ByTeamAttack = TeamAttackAbility::Instance().ShotWithTeamAttack()};
  const TeamAttackCharges charges =
      ChargeTeamAttacks(blow, Career::FinishedMatches(), battle.State().m_AiTeamAttackScore);
  if (charges.ChargesPlayer) {
    if (blow.ByPlayer) GameManager::Log("DEALING DMG ADDING SCORE");
    ChargePlayer(charges.PlayerGain);
  }
  battle.SetAiTeamAttackScore(charges.Opponent);
}

void Raft::ShowHealth() {
  SetFill(*hpBar, hp / maxHp);
  // Two slides at once would both write the red bar's scale, so a new hit ends the old one.
  m_RedHpRoutine.Stop();
  m_RedHpRoutine = StartRoutine(SlideRedBar());
}

// Waits half a second, then takes another half to catch up, since progress grows by 2 a second. A
// hit from 80 to 50 of 100 health shrinks the bar from 0.8 to 0.5.
Routine Raft::SlideRedBar() {
  co_await Seconds(kRedBarHold);
  for (float progress = 0.f; progress < 1.f;) {
    progress += kRedBarSpeed * Time::Delta();
    SetFill(*HpBarRed, Lerp(m_RedHP, hp, progress) / maxHp);
    co_await NextFrame();
  }
}

void Raft::HitEffects() {
  ShakeObjectSC->SetEnabled(true);
  ShakeHealthbar->SetEnabled(true);
  HealthFlashEffect->StartFadeOff(1.f, 0.f, false);
  // Health can be below zero here, so listeners get 0 rather than a negative share.
  OnHit.Invoke(Clamp01(hp / maxHp));
  if (hp > 0.f) return HapticManager::TriggerIfWanted(HapticManager::HapticType::medium);

  SoundManager& sound = SoundManager::Instance();
  sound.PlayIndexSound(sound._Sfx.MaterialDestructionSound, static_cast<int>(matType));
  HapticManager::TriggerIfWanted(HapticManager::HapticType::heavy);
  if (destroyEffect) destroyEffect.Instantiate({.position = Object().Position2D()});
}

void Raft::ReportDestruction() {
  MissionsManager& missions = MissionsManager::Instance();
  const bool isPlayers = TeamIndex == kPlayerSide;
  if (!IsHull()) {
    // Pieces that go down with their hull do not count.
    if (!shipHull || shipHull->hp <= 0.f) return;
    return isPlayers ? missions.PlayerRaftPieceDestroyed() : missions.EnemyRaftPieceDestroyed();
  }
  if (std::exchange(m_RaftHullDestroyed, true)) return;
  if (isPlayers) return missions.PlayerRaftSunkt();
  missions.EnemyRaftSunkts();
  BattleManager::Instance().SpecialShot_Enum(kPlayerSide, kPlayerSide, BattleManager::SS_Types::RaftSink);
}

// Breaks the raft without touching its health or telling the missions, which `SetDamage` does
// around this call.
void Raft::DestroyRaftPiece() {
  // Set before anything else, because breaking leads back here: a sinking hull damages its pieces,
  // and they pass a share to the hull. The mark ends that circle.
  if (std::exchange(isDestroyed, true)) return;
  isDynamic = m_StartDelayCounter = false;
  if (IsHull()) {
    SinkContents();
  } else if (shipHull) {
    // With this piece gone, those that rested on it must be able to fall.
    shipHull->ArrangeRaftParts();
  }
  // The object lasts until the frame ends, but nothing may hit it or rest on it any more.
  Object().Get<Collider>()->SetEnabled(false);
  if (_rig) _rig->SetSimulated(false);
  ShakeObjectSC->Object().SetActive(false);
  LeaveDebris();
  Object().Destroy();
}

void Raft::SinkContents() {
  for (const Ref<Raft>& piece : PiecesOf(*this)) {
    // Detached first, so that each piece breaks by itself and is not removed along with the hull's
    // object.
    piece->Object().SetParent(nullptr);
    piece->SetDamage(kSinkingDamage, true);
  }
  for (const Ref<CrewMember>& member : Object().GetAllInChildren<CrewMember>()) {
    member->Object().SetParent(nullptr);
    member->SetUnavoidableDamage(member->maxHealth);
  }
}

void Raft::LeaveDebris() const {
  // A roll of 29 leaves nothing and one of 30 leaves a plank.
  if (Random::Range(0, 100) < kNoDebrisPercent) return;
  const float angle = Random::Range(kLeastDebrisAngle, kMostDebrisAngle);
  // Indexed by material, so the planks must be listed in the order of `MaterialType`.
  const Template& plank = GameManager::Instance().Templates->FloatRaftPiece.at(static_cast<int>(matType));
  const Ref<SceneObject> debris = plank.Instantiate({.position = Object().Position2D(), .angle = angle});
  if (const Ref<BuoyanceEffect> buoyancy = debris->Get<BuoyanceEffect>()) buoyancy->SetupEffector();
}

// The percentage is of full health, not of what is left: 25 on a piece with a `maxHp` of 80 takes
// 20, and another 8 from the hull if asked to. If the hull sinks on the way, the pieces still in
// the list are already broken and ignore their blow.
void Raft::DestroyAllRaftPiecesAtHit(float percentageDamage, bool applyDamageToHull) {
  if (!IsHull()) return;
  for (const Ref<Raft>& piece : PiecesOf(*this))
    piece->SetDamage(percentageDamage / 100.f * piece->maxHp, applyDamageToHull);
}

void Raft::DestroyAllRaftCharactersAtHit() {
  if (!IsHull()) return;
  for (const Ref<CrewMember>& member : Object().GetAllInChildren<CrewMember>()) {
    // Set before the damage, so that it is in place when the member is struck down.
    if (!Career::IsTutorialFinished()) member->SwimWhenFallInWater = true;
    member->SetDamage(member->maxHealth);
  }
}

}  // namespace driftshot
