/*
 * Draws the aim guides of a crew member and attaches the extra parts that some skins have. The
 * muzzle and ShootPower are read from Member whenever the dots are placed, so the guide follows
 * the aim without a copy of it. The ghost dots are a snapshot of the dots at the last shot.
 */
#include "crew/CrewMemberHelper.hpp"

#include <string>

#include "core/locale/LocaleManager.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "crew/aiming/AimRules.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/WorldText.hpp"

namespace driftshot {
namespace {

constexpr Color kBlocked{1.f, 0.f, 0.f};
constexpr Color kGhost = kWhite.WithAlpha(0.5f);

constexpr std::string_view kSnoringSkin = "CHAR_SKIN_SQUID_Z";
constexpr int kSnorePart = 0;

void Tint(Ref<SceneObject> object, Color color) { object->Get<SpriteRenderer>()->SetColor(color); }

// Climbs the parents until one has a negative x scale or the chain ends.
bool IsMirrored(Ref<SceneObject> object) {
  return object && (object->LocalScale().x < 0.f || IsMirrored(object->Parent()));
}

}  // namespace

// Runs after the frame's ordinary updates, so the dots follow the newest aim, and only while they
// are shown.
void CrewMemberHelper::LateUpdate() {
  if (AimDotsParent->ActiveSelf()) UpdateTrajectory(Vec2(0.f));
}

void CrewMemberHelper::UpdateTrajectory(Vec2 WindForce) {
  // ShootPoint stands in while the member has no muzzle.
  const Ref<SceneObject> muzzle = Member->Muzzle() ? Member->Muzzle() : ShootPoint;
  const Vec2 start = muzzle->Position2D();
  const Vec2 direction = -muzzle->Up();
  AimDotsParent->SetPosition(start);
  AimDotsParent->SetAngle(AngleOf(direction));
  for (std::size_t i = 0; i < Dots.size(); ++i) {
    // The dots are evenly spaced in the curve's parameter: a DotMultyplier of 0.1 gives 0, 0.1,
    // 0.2 and so on.
    Dots[i]->SetPosition(PointPosition(DotMultyplier * i, Member->ShootPower, start, direction, WindForce));
  }
}

void CrewMemberHelper::UpdateGhostAim() {
  // LateUpdate may not have placed the dots for this frame yet, so they are refreshed before the
  // copy.
  UpdateTrajectory(Vec2(0.f));
  CopyToGhost(Dots);
}

void CrewMemberHelper::UpdateLazerAim() { CopyToGhost(LazerDots); }

void CrewMemberHelper::CopyToGhost(const std::vector<Ref<SceneObject>>& dots) {
  for (std::size_t i = 0; i < PrevDots.size(); ++i) {
    // The source needs at least as many dots as the ghost row, otherwise at() throws.
    PrevDots[i]->SetPosition(dots.at(i)->Position2D());
    Tint(PrevDots[i], kGhost);
  }
}

void CrewMemberHelper::AimColor(bool hitState) {
  // AimingUpdate calls this throughout a pull, so an unchanged state returns before any tinting.
  if (std::exchange(m_HitState, hitState) == hitState) return;
  const Color color = hitState ? kBlocked : kWhite;
  for (const auto dot : Dots) Tint(dot, color);
  for (const auto dot : LazerDots) Tint(dot, color);
  Tint(MachineGunCone, color);
}

void CrewMemberHelper::SetWeaponTagName(Ref<WorldText> weaponName) const {
  const bool isPlain = WeaponAbility == driftshot::WeaponAbility::Normal;
  weaponName->SetText(isPlain ? "" : LocaleManager::GetLocaString("CREW_TAG_" + std::string(EnumName(WeaponAbility))));
}

void CrewMemberHelper::SpawnCrewExtraParts(std::string_view skinId) {
  // The old part goes even if the new skin brings none.
  if (m_CrewLetterZ) m_CrewLetterZ->Destroy();
  if (skinId == kSnoringSkin) SpawnExtraTemplate(kSnorePart);
}

void CrewMemberHelper::SpawnExtraTemplate(int index) {
  using Socket = TemplateList::CrewExtraParts::ParentSocket;
  const TemplateList::CrewExtraParts& part = CrewLinks::Templates()._CrewExtraParts.at(index);
  const auto socket = part._ParentSocket == Socket::Head ? Member->_sockets.head_socket : Member->_sockets.BodyBone;

  m_CrewLetterZ = part.Prefab.Instantiate({socket});
  m_CrewLetterZ->SetLocalPosition(part.LocalPosition);
  m_CrewLetterZ->SetLocalEuler(part.LocalRotation);
  // A mirrored socket would show the part reversed, so its x scale is negated to cancel that: 2
  // becomes -2.
  m_CrewLetterZ->SetLocalScale(part.LocalScale * Vec3(IsMirrored(socket) ? -1.f : 1.f, 1.f, 1.f));
  Member->SortWithSkin(*m_CrewLetterZ);
}

}  // namespace driftshot
