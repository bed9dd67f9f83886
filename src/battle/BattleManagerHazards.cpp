/*
 * Brings the sharks, the explosive barrels and the floating mystery box into a match. RollBarrel
 * and RollMysteryBox run when a new projectile is set outside training, and each remembers in a
 * flag that its object has come. Both kinds of shark attack go through SendShark, which reports
 * whether a shark set off. On a false result the caller itself moves the match on, since there is
 * then no shark whose run could end the wait.
 */
#include "battle/BattleManager.hpp"
#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/hazards/BarrelExplosiveControler.hpp"
#include "battle/hazards/MatchMysteryBoxController.hpp"
#include "battle/hazards/Shark.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/setup/MatchSetUp.hpp"
#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/animators/CurveAnimators.hpp"
#include "engine/physics/Collider.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

/// A barrel comes when a roll from 0 to 99 is no higher than this.
constexpr int kBarrelThreshold = 10;
constexpr float kBarrelEntryHeight = 11.f;
constexpr float kUsualMysteryBoxChance = 0.1f;

/// A shark's run starts and ends this far beyond the hull, and lies this far below the deck.
constexpr float kSharkRunUp = 1.f;
constexpr float kSharkDepth = 1.f;

const TemplateList& Templates() { return *GameManager::Instance().Templates; }

// Reads the raft's collider without a check, so callers must first make sure that the team still
// has a raft.
float HalfWidthOf(const TeamBuild::Team& team) { return team.Raft->Get<BoxCollider>()->Size().x / 2.f; }

/// Comes up beside a raft on which there is nothing left to bite.
void ShowSadShark(const TeamBuild::Team& team, int side) {
  constexpr float kGap = 1.5f;
  constexpr float kHiddenY = -2.f;
  constexpr float kSurfacedY = -1.18f;

  // The one sign both places the shark on the inner side of the raft and mirrors its picture. For
  // a player's raft at x -6 with a half width of 2, it comes up at -6 + 2 + 1.5 = -2.5.
  const float towardsMiddle = side == kPlayerSide ? 1.f : -1.f;
  const float x = team.RaftPivot->Position().x + towardsMiddle * (HalfWidthOf(team) + kGap);
  const Ref<SceneObject> shark = Templates().SharkSadPrefab.Instantiate();
  shark->SetLocalScale(Vec2(towardsMiddle, 1.f));
  shark->Get<CurvePosition>()->PlayCurveAnimation({x, kHiddenY, 0.f}, {x, kSurfacedY, 0.f});
}

}  // namespace

void BattleManager::OnSharkAttack() {
  const TeamBuild::Team& team = TeamOf(TeamRound);
  if (team.Raft && team.Raft->GetAllInChildren<Raft>().size() < 2) {
    ShowSadShark(team, TeamRound);
    // The sad shark is not kept in m_Shark, so ending the attack at once does not remove it.
    return OnDestroyShark();
  }
  // The health is tested first, so no shark is created for a team that has none left.
  m_SharkDamageState = team.TeamHealth > 0 && SendShark(TeamRound, false);
  if (!m_SharkDamageState) OnDestroyShark();
}

void BattleManager::OnLureSharkAttck() {
  const auto distanceTo = [&](int side) {
    return glm::distance(TeamOf(side).RaftPivot->Position2D(), m_LastLurePosition);
  };
  BeginWait(WaitState::WaitSharkAttack);
  // The comparison is strict, so a lure that lands equally far from both rafts draws the shark to
  // the opponent's.
  const int nearer = distanceTo(kPlayerSide) < distanceTo(kOpponentSide) ? kPlayerSide : kOpponentSide;
  // Without a shark the lure counts as a shot that missed, which lets the turn go on.
  if (!SendShark(nearer, true)) OnProjectileDestroyed(false);
}

bool BattleManager::SendShark(int side, bool lured) {
  const TeamBuild::Team& team = TeamOf(side);
  if (!team.Raft) return false;

  const Vec2 pivot = team.RaftPivot->Position2D();
  const float halfWidth = HalfWidthOf(team);
  m_Shark = Templates().SharkPrefab.Instantiate({.position = pivot + Vec2(halfWidth, 0.f)});
  const Ref<Shark> shark = m_Shark->Get<Shark>();
  if (!shark) {
    m_Shark->Destroy();
    return false;
  }
  // The run goes from right to left. With a half width of 2 it starts 3 to the right of the pivot
  // and ends 3 to the left, 1 below it.
  const float reach = halfWidth + kSharkRunUp;
  shark->InitialiseSharkAttack(pivot + Vec2(reach, -kSharkDepth), pivot + Vec2(-reach, -kSharkDepth),
                               lured ? Shark::AttackType::LureAttack : Shark::AttackType::RoundAttack);
  return true;
}

void BattleManager::OnDestroyShark() {
  BeginWait(WaitState::WaitSharkAttackEnd);
  if (m_Shark) m_Shark->Destroy();
}

void BattleManager::RollBarrel() {
  const bool isLeft = TeamRound == kPlayerSide;
  // A reference to the flag of the side whose turn it is, so setting it below bars that side from
  // another barrel while leaving the other side's chance alone.
  bool& hasCome = isLeft ? m_LeftExplosiveBarrel : m_RightExplosiveBarrel;
  if (hasCome || !BarrelsCome(Career::FinishedMatches()) || IsBossModeStored()) return;
  // The bound itself passes, so the rolls 0 to 10 bring a barrel: 11 in 100.
  if (Random::Range(0, 100) > kBarrelThreshold) return;

  hasCome = true;
  const Vec2 position = TeamOf(TeamRound).RaftPivot->Position2D() + Vec2(0.f, kBarrelEntryHeight);
  const Ref<SceneObject> barrel = Templates().BarrelPrefab.Instantiate({.position = position});
  barrel->Get<BarrelExplosiveControler>()->InitBarrelExplosive(position, TeamRound);
  if (isLeft) {
    m_BarrelLeft = barrel;
    BattleTopBar().LeftBarrelIndicatorStatus(true);
  } else {
    m_BarrelRight = barrel;
    BattleTopBar().RightBarrelIndicatorStatus(true);
  }
}

void BattleManager::RollMysteryBox() {
  // A reference into the player's variables, so the reset below also changes the chance for later
  // matches.
  float& chance = Locate::Player().UserVars.NextMatchMysteryBoxChance;
  if (!m_MysteryBoxShouldAppear || m_IsMysteryBox || IsPlayersTurn()) return;
  // With a chance of 0.1, a roll of 0.25 ends here and leaves the chance as it was.
  if (Random::Value() > chance) return;

  chance = kUsualMysteryBoxChance;
  m_IsMysteryBox = true;
  m_FloatingMysteryBox = Templates().FloatingMysteryBox.Instantiate();
  m_FloatingMysteryBox->Get<MatchMysteryBoxController>()->Initialize(TeamOf(kPlayerSide).RaftPivot->Position2D(),
                                                                     TeamOf(kOpponentSide).RaftPivot->Position2D());
}

}  // namespace driftshot
