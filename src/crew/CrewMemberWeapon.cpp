/*
 * Puts weapons into a crew member's right hand and takes them out again, keeping the arm pose and
 * the animator in step. `spawnedWeapon` is the shared state: while it is set, the spawning methods
 * without arguments do nothing, so a change of weapon has to go through DropWeapon first.
 */
#include "battle/Sides.hpp"
#include "battle/pyramid/PyramidWarManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "crew/aiming/AimRules.hpp"
#include "crew/weapons/Weapon.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/text/WorldText.hpp"

namespace driftshot {
namespace {

// The longest that a member of a crew lags behind the others in the dressing room.
constexpr float kSlowestDraw = 0.3f;
constexpr float kSlowestPutAway = 0.15f;

void PlayDrawSound(std::string_view weaponId) {
  SoundManager& sounds = SoundManager::Instance();
  sounds.PlayWeaponSound(sounds._Sfx.WeaponDrawSound, weaponId);
}

}  // namespace

// Null while no weapon is held, so callers need another starting point for that case.
Ref<SceneObject> CrewMember::Muzzle() const {
  const auto weapon = spawnedWeapon ? spawnedWeapon->Get<Weapon>() : nullptr;
  return weapon ? weapon->projectilePoint : nullptr;
}

// The new object is sorted straight away, while its orders are still the template's own, which
// SortWithSkin counts from the start of the member's band.
Ref<SceneObject> CrewMember::PutInHand(const Template& weapon) const {
  const auto held = weapon.Instantiate({_sockets.handR_socket});
  SortWithSkin(*held);
  return held;
}

void CrewMember::SpawnWeapon() {
  if (!spawnedWeapon) spawnedWeapon = SpawnWeapon(m_CurWeaponID, true);
}

// An empty id stands for the weapon the player has equipped for this member. The weapon is
// returned but not recorded, so the caller must store it in `spawnedWeapon`, or DropWeapon will
// not find it.
Ref<SceneObject> CrewMember::SpawnWeapon(const std::string& weaponID, bool weaponReady) {
  const std::string& id = weaponID.empty() ? Locate::Player().UserVars.EquipedWeapons.at(m_CrewID) : weaponID;
  const auto held = PutInHand(CrewLinks::Templates().ReturnWeaponPrefab(id));
  if (m_TeamIndex == kOpponentSide) {
    held->Get<Weapon>()->SetSkinAI(m_CurWeaponID);
  } else {
    held->Get<Weapon>()->SetSkin(m_CrewID);
  }
  PlayDrawSound(id);
  if (weaponReady) TakeWeaponPose();
  return held;
}

void CrewMember::SpawnPyramidWeapons() {
  if (spawnedWeapon) return;
  spawnedWeapon = PutInHand(m_PyramidWarMng->Templates->CrewWeapons.at(_PyramidWarTab.WeaponIndex));
  TakeWeaponPose();
}

// Unlike TakeWeaponPose, this leaves the aim pose as it is and marks the member as aiming;
// RemoveWeapon undoes both that mark and the animator's flag.
void CrewMember::HoldWeapon() {
  if (!spawnedWeapon) spawnedWeapon = SpawnWeapon(m_CurWeaponID, false);
  aimState = true;
  anim->SetBool(CrewAnimation::WeaponState, true);
}

// The old weapon goes first in either case, so the hand never holds two. The sound is played for
// putting away as well as for drawing.
void CrewMember::EquipWeaponAnimation(bool show, const std::string& weaponID, int index) {
  DropWeapon();
  PlayDrawSound(weaponID);
  if (!show) return LeaveWeaponPose();

  spawnedWeapon = PutInHand(CrewLinks::Templates().ReturnWeaponPrefab(weaponID));
  spawnedWeapon->Get<Weapon>()->SetSkin(index);
  TakeWeaponPose();
}

void CrewMember::EquipeWithDelay(bool show, const std::string& weaponID, int index) {
  // Without this, a slow draw could come after the quick putting away that was meant to undo it.
  constexpr std::string_view kCall = "EquipWeaponAnimation";
  CancelCalls(this, kCall);
  const float delay = Random::Range(0.f, show ? kSlowestDraw : kSlowestPutAway);
  // The call is registered under the name that CancelCalls looks for, so the two must stay the
  // same. The lambda copies the id, because the caller's string may be gone by the time it runs.
  After(
      delay, [=, this] { EquipWeaponAnimation(show, weaponID, index); }, kCall);
}

void CrewMember::HideWeapon() {
  _WeaponName->SetText("");
  LeaveWeaponPose();
  DropWeapon();
}

void CrewMember::RemoveWeapon() {
  if (!spawnedWeapon) return;
  DropWeapon();
  aimState = false;
  anim->SetBool(CrewAnimation::WeaponState, false);
}

// The handle is cleared along with the object, since SpawnWeapon takes a set handle to mean that
// the hand is full.
void CrewMember::DropWeapon() {
  if (spawnedWeapon) std::exchange(spawnedWeapon, nullptr)->Destroy();
}

void CrewMember::TakeWeaponPose() {
  SetAimPose(kLevelPose);
  anim->SetBool(CrewAnimation::WeaponState, true);
}

void CrewMember::LeaveWeaponPose() {
  SetAimPose(kLevelPose);
  anim->SetBool(CrewAnimation::WeaponState, false);
}

}  // namespace driftshot
