/*
 * Turns a press and a release on the same crew member into a choice. It listens only in the
 * player's turn, while an attack is allowed and no action from the swap onwards is selected.
 */
#include "battle/InputManager.hpp"

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"

namespace driftshot {
namespace {

Ref<SceneObject> OwnMemberUnderPointer() {
  const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
  const Ref<CrewMember> member = CrewMember::Of(Physics::Overlap(Shape::Point(point), {Layers::Character}));
  // Gives null for open water, the dead and the opponent's crew, so none of them can be chosen.
  return member && !member->isDead && member->m_TeamIndex == kPlayerSide ? Ref(member->Object()) : nullptr;
}

}  // namespace

void InputManager::Update() {
  if (!Input::PointerDown() && !Input::PointerUp()) return;
  const Ref<BattleManager> battle = BattleManager::Existing();
  if (!battle || !battle->State().AttackState || !battle->IsPlayersTurn()) return;
  if (BattleControls().ActionButtonIndex() >= InGameControlsComponent::kSwapAction) return;

  const Ref<SceneObject> touched = OwnMemberUnderPointer();
  if (Input::PointerDown()) {
    // Overwritten by each press, also with null, so a release elsewhere leaves nothing that a
    // later tap could match.
    m_PlayerHit = touched;
  } else if (touched && touched == m_PlayerHit) {
    // During a team attack the whole crew is already in control, so the tap is used up without
    // choosing anyone.
    if (!battle->State().ControllerAllCrew) battle->SelectPlayer(touched->Get<CrewMember>());
    m_PlayerHit = nullptr;
  }
}

}  // namespace driftshot
