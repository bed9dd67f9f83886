/*
 * Readies a crew member for battle, gives it the turn or takes it away, and drives it frame by
 * frame. SetupCharacter has to come first: it fetches the body that FixedUpdate needs and starts
 * the delay that Update waits out. Update then handles acid, collisions and walking for each
 * member, but aiming only for one that has control. Hits leave their push in m_HitForce and
 * m_HitForceDir, which FixedUpdate turns into an impulse. Both loops stand still while another
 * menu covers the battle screen.
 */
#include "crew/CrewMember.hpp"

#include "battle/BattleManager.hpp"
#include "battle/TeamBuild.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/Layers.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/Opponent.hpp"
#include "crew/aiming/AimRules.hpp"
#include "crew/walking/CrewTargetPosition.hpp"
#include "crew/weapons/WeaponTrajectory.hpp"
#include "data/Locate.hpp"
#include "data/catalog/CatalogKinds.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Builder.hpp"
#include "engine/scene/World.hpp"
#include "engine/text/WorldText.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kStartDelay = 1.f;
// Indexed by crew id: 0 is red, 1 green and 2 blue. An id of 3 would make at() throw in
// PlaceMarker.
constexpr std::array kMarkerColors = {Color{1.f, 0.f, 0.f}, Color{0.f, 1.f, 0.f}, Color{0.f, 0.f, 1.f}};

constexpr Vec2 kScalpOffset{0.f, 0.42f};
constexpr Vec2 kScalpSize{0.45f, 0.05f};
constexpr float kHeadButtDamage = 120.f;

constexpr Vec2 kLandingOffset{0.f, -0.035f};
constexpr Vec2 kLandingSize{0.44f, 0.84f};
constexpr float kLandingDamage = 15.f;

constexpr Vec2 kHitHop{0.f, 400.f};
constexpr float kRestingSpeed = 0.05f;

}  // namespace

Ref<CrewMember> CrewMember::Of(Ref<Collider> collider) {
  if (!collider) return {};
  if (const auto member = collider->Object().Get<CrewMember>()) return member;
  const auto marker = collider->Object().Get<CrewTargetPosition>();
  // A marker whose target is unset gives an empty result, just as a foreign collider does.
  return marker && marker->m_CrewTarget ? marker->m_CrewTarget->Get<CrewMember>() : nullptr;
}

void CrewMember::OnCreate() {
  m_Helper = Object().Get<CrewMemberHelper>();
  m_Collider = Object().Get<Collider>();
  HideHealthbar();
}

void CrewMember::OnStart() {
  SetAnimationRandomness();
  _cam = Camera::Main();
}

void CrewMember::SetupCharacter(int teamIndex, int crewID) {
  // Has to precede ResetHealth, which starts from the card's health.
  SetupCardValues(teamIndex);
  CreateEffectContainer();
  m_CrewParts = Object().GetAllInChildren<SpriteRenderer>();
  m_TeamIndex = teamIndex;
  m_CrewID = crewID;
  _rig = Object().Get<Body>();
  ResetHealth(static_cast<float>(m_ClanCardHealth));
  DressForBattle();

  if (const auto teams = FindObject("TeamBuild")) m_teamBuild = teams->Get<TeamBuild>();
  // Needs the team index and crew id set above, since they decide whose weapon list is read and at
  // which slot.
  m_CurWeaponID = ChooseWeapon();
  m_Helper->WeaponAbility = Locate::Services().GetWeaponSkingWithID(m_CurWeaponID)->Ability;

  m_LastDirection = Object().LocalScale();
  canChangePosition = true;
  PlaceMarker();
  // The opponent's raft is mirrored, and its lettering must not be.
  if (teamIndex == kOpponentSide) _WeaponName->Object().SetLocalScale(Vec3(-1.f, 1.f, 1.f));
  // Counted in real time. Until the flag is set, Update returns at once, so the member neither
  // walks nor aims.
  CallAfterRealSeconds(this, kStartDelay, [this] { m_StartDelay = true; });
}

void CrewMember::SetupCardValues(int teamIndex) {
  if (teamIndex != kPlayerSide) return;
  m_ClanCardHealth = kFullHealth;
  m_ClanCardScoreMul = 1.f;
  m_ClanCardDamage = 0;
}

std::string CrewMember::ChooseWeapon() const {
  return m_TeamIndex == kPlayerSide ? Locate::Player().UserVars.EquipedWeapons.at(m_CrewID) : OpponentWeapon(m_CrewID);
}

void CrewMember::PlaceMarker() {
  // Above the member lie its cell, the column, the container of the columns, and the hull.
  constexpr int kGenerationsToHull = 4;
  // The first step reaches the cell and the fourth the hull. A shorter chain ends the loop early
  // with an empty parent.
  Ref<SceneObject> hull = Object();
  for (int i = 0; hull && i < kGenerationsToHull; ++i) hull = hull->Parent();

  // The marker hangs from the hull and not from the member, so it goes along with the raft but
  // stays behind on the home cell when the member walks off.
  m_CrewTargetPosition = CrewLinks::Templates().CrewTargetPosition.Instantiate({hull})->Get<CrewTargetPosition>();
  m_CrewTargetPosition->InitTargetPosition(Object(), kMarkerColors.at(m_CrewID));
  SetCrewTargetPosition(Object().Position2D());
}

void CrewMember::CreateEffectContainer() { EffectContainer = Build("EffectContainer").Spawn({Object()}); }

// Removes the effects at once, where StopEffects lets them fade. The container must already exist.
void CrewMember::ClearEffectContainer() { EffectContainer->DestroyChildren(); }

void CrewMember::StopEffects(float /*destroyAfterDelay*/) {
  if (!EffectContainer) return;
  // Every one of them: an effect that is already fading would otherwise hide a newer one that loops for ever.
  for (const auto effect : EffectContainer->Children()) {
    const auto particles = effect->GetInChildren<ParticleSystem>(Inactive::Include);
    if (!particles) continue;
    // Stopping only ends the emission. Particles already in the air get the effect's duration to
    // die out before their object goes.
    particles->Stop();
    particles->Object().DestroyAfter(particles->Effect().duration);
  }
}

void CrewMember::ControllPlayerState(bool state) {
  _WeaponTrajectory->Object().SetActive(state);
  canControll = state;
  if (!state) {
    // The turn can end in the middle of a drag, so the drag's handle and guides go with it.
    if (aimDragClone) aimDragClone->Destroy();
    HideAimGuides();
    _WeaponName->SetText("");
    return;
  }

  // A weapon that is still waiting to be put away after the last shot is needed again.
  CancelCalls(this, kHideWeaponCall);
  if (_ControllerType == ControllerType::PyramidWar) {
    SpawnPyramidWeapons();
  } else {
    SpawnWeapon();
  }
  ShowWeaponInControls();
  m_Helper->SetWeaponTagName(_WeaponName);
  anim->SetBool(CrewAnimation::WeaponState, true);
  anim->SetFloat(CrewAnimation::AimPosition, kLevelPose);
}

void CrewMember::ShowWeaponInControls() const {
  if (!CrewLinks::IsBattleScreenShown()) return;
  // An opponent's turn must not change the player's selection, so then the buttons are only
  // redrawn.
  if (m_TeamIndex == BattleManager::Instance().State().PlayerTeamIndex) CrewLinks::OfferWeapon(m_CrewID);
  BattleControls().UpdateActionButtonBackground();
}

bool CrewMember::IsInBattle() const {
  // A pyramid member always answers false here, which leaves the acting to that mode's manager.
  return _ControllerType == ControllerType::Normal && CrewLinks::IsBattleScreenShown();
}

bool CrewMember::MayActForItsSide() const {
  // Asks about the side, not about this member's own turn, which canControll tells. The opponent's
  // aiming asks again after its waits, as the round may have moved on meanwhile.
  return !isDead && BattleManager::Instance().State().TeamRound == m_TeamIndex;
}

void CrewMember::Update() {
  if (!m_StartDelay || !IsInBattle()) return;

  if (!m_TimedDamage.empty()) PulseWithAcid();
  // A thrown member breaks nothing overhead. While m_IsOnAir is set, the check for those it lands
  // on may run instead.
  if (canChangePosition && !isDead && !m_IsOnAir) BreakPieceOnHead();
  if (m_ApplyDamageToOthers && !isDead && m_IsOnAir) HurtThoseLandedOn();
  SimulateWalking();
  if (!canControll) return;

  // Comes before the IsAI test, so it runs for an opponent in control as well.
  FrontRaycast();
  if (IsAI) return;
  const BattleManager& battle = BattleManager::Instance();
  // Indices below the swap, boosters included, aim by dragging. The swap itself does not.
  const bool actionAims = BattleControls().ActionButtonIndex() < InGameControlsComponent::kSwapAction;
  if (battle.State().AttackState && actionAims && !battle.State().WindownUI_IsOpen && MayActForItsSide()) {
    Controls();
  } else {
    // If the round, the attack state or the selection changes during a drag, the drag ends here
    // without reaching Controls.
    DropForgottenDrag();
  }
}

void CrewMember::BreakPieceOnHead() {
  const auto above = Physics::Overlap(Shape::Box(Object().Position2D() + kScalpOffset, kScalpSize), {Layers::Raft});
  if (const auto piece = above ? above->Object().Get<Raft>() : nullptr) piece->SetDamage(kHeadButtDamage, true);
}

void CrewMember::HurtThoseLandedOn() {
  const Shape body = Shape::Box(Object().Position2D() + kLandingOffset, kLandingSize);
  for (const auto collider : Physics::OverlapAll(body, {Layers::Character})) {
    const auto other = Of(collider);
    // The box covers the member's own body too, so it has to skip itself.
    if (!other || other.Get() == this) continue;
    other->SetDamage(kLandingDamage);
    SetDamage(kLandingDamage);
    // Clearing the flag stops the next frame's check, not this loop. Landing on two others deals
    // 15 to each and 15 twice to the lander, 30 in all.
    m_ApplyDamageToOthers = false;
  }
}

void CrewMember::FixedUpdate() {
  if (!_rig || !IsInBattle()) return;

  const auto wanted = isWalking ? driftshot::BodyType::Kinematic : driftshot::BodyType::Dynamic;
  // The type is touched only when it differs, and a dead member keeps the one it has.
  if (!isDead && _rig->Type() != wanted) {
    _rig->SetType(wanted);
    _rig->SetSimulated(!isWalking);
  }
  // Reading the flag clears it, so one hit pushes once however many steps follow. The body type is
  // settled above because an impulse moves only a dynamic body.
  if (std::exchange(m_HitForce, false)) {
    _rig->SetFreezeX(false);
    // The hop is added to the push: (300, 0) becomes (300, 400), so a sideways hit also lifts the
    // member.
    _rig->AddImpulse(m_HitForceDir + kHitHop);
  }
  // A body seldom comes to an exact stop, so 0.05 or slower counts as landed, while 0.06 is still
  // in the air.
  if (m_IsOnAir && glm::length(_rig->Velocity()) <= kRestingSpeed) m_IsOnAir = false;
}

}  // namespace driftshot
