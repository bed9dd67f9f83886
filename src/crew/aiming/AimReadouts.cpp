#include "crew/aiming/AimReadouts.hpp"

#include <fmt/core.h>

#include "battle/BattleManager.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "engine/render/Camera.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/timing/Ease.hpp"

namespace driftshot {
namespace {

constexpr float kPopSeconds = 0.16f;
/// The camera size at which the readouts have their own size. They grow with the view, so as to stay legible.
constexpr float kPlainView = 5.f;

void Pop(SceneObject& sign, float& shown, bool wanted, float scale) {
  shown = MoveTowards(shown, wanted ? 1.f : 0.f, Time::UnscaledDelta() / kPopSeconds);
  sign.SetActive(shown > 0.f);
  if (shown > 0.f) sign.SetLocalScale(scale * Eased(Ease::OutBack, shown));
}

/// In a team attack everybody aims alike, and one set of readouts is enough.
bool SpeaksForItsCrew(const CrewMember& member) {
  BattleManager& battle = BattleManager::Instance();
  return !battle.ControllerAllCrew || battle.GetCrewMembers(member.m_TeamIndex).back().Get() == &member;
}

}  // namespace

std::string AngleReadout(float angle) { return fmt::format("{}°", std::lround(angle)); }

std::string PowerReadout(float power) {
  return fmt::format("{:03}", static_cast<int>(100.f * Clamp01(power / BattleManager::GetMaxShotPower())));
}

void WeaponAngleTracker::LateUpdate() { _Text->SetText(AngleReadout(_CrewMember->angle)); }

void WeaponPowerTracker::LateUpdate() { _Text->SetText(PowerReadout(_CrewMember->ShootPower)); }

void AimSigns::LateUpdate() {
  const bool hasTurn = Member->canControll && !Member->IsAI && !Member->isDead && CrewLinks::IsBattleScreenShown();
  Pop(*TurnArrow, m_ArrowShown, hasTurn && !Member->canFire && BattleManager::Instance().AttackState, 1.f);

  const float zoom = hasTurn || m_ReadoutsShown > 0.f ? Camera::Main()->OrthographicSize() / kPlainView : 1.f;
  Pop(*Readouts, m_ReadoutsShown, hasTurn && Member->canFire && SpeaksForItsCrew(*Member), zoom);
}

}  // namespace driftshot
