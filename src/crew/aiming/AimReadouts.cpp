#include "crew/aiming/AimReadouts.hpp"

#include <fmt/core.h>

#include "battle/BattleManager.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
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
  return !battle.State().ControllerAllCrew || battle.GetCrewMembers(member.m_TeamIndex).back().Get() == &member;
}

}  // namespace

std::string AngleReadout(float angle) { return fmt::format("{}°", std::lround(angle)); }

std::string PowerReadout(float power) {
  return fmt::format("{:03}", static_cast<int>(100.f * Clamp01(power / BattleManager::GetMaxShotPower())));
}

void WeaponAngleTracker::LateUpdate() { _Text->SetText(AngleReadout(_CrewMember->angle)); }

void WeaponPowerTracker::LateUpdate() { _Text->SetText(PowerReadout(_CrewMember->ShootPower)); }

bool AimSigns::HasTurn() const {
  return Member->canControll && !Member->IsAI && !Member->isDead && CrewLinks::IsBattleScreenShown();
}

bool AimSigns::WantsTurnArrow() const {
  return HasTurn() && !Member->canFire && BattleManager::Instance().State().AttackState;
}

std::optional<Rect> AimSigns::TurnArrowBounds() const {
  if (!WantsTurnArrow()) return std::nullopt;
  // The pop only scales the arrow, so its full size is the same place unscaled.
  const Affine rest{{1.f, 0.f}, {0.f, 1.f}, Vec2(TurnArrow->LocalPosition())};
  return BoundsOf(Object().WorldMatrix() * rest, TurnArrowArea);
}

void AimSigns::LateUpdate() {
  const bool hasTurn = HasTurn();
  Pop(*TurnArrow, m_ArrowShown, WantsTurnArrow(), 1.f);

  const float zoom = hasTurn || m_ReadoutsShown > 0.f ? Camera::Main()->OrthographicSize() / kPlainView : 1.f;
  Pop(*Readouts, m_ReadoutsShown, hasTurn && Member->canFire && SpeaksForItsCrew(*Member), zoom);
}

std::optional<Rect> TurnArrowOnScreen() {
  const Ref<CrewMember> member = BattleManager::Instance().ActiveMember();
  const auto signs = member ? member->Object().GetInChildren<AimSigns>() : nullptr;
  const auto bounds = signs ? signs->TurnArrowBounds() : std::nullopt;
  const Ref<Camera> camera = Camera::Main();
  if (!bounds || !camera) return std::nullopt;
  return Rect{camera->WorldToScreen(bounds->min), camera->WorldToScreen(bounds->max)};
}

}  // namespace driftshot
