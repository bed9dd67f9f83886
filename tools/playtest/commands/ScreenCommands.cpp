/*
 * Checks what the camera sees of a battle and who can act in it. Rafts are judged by their pivots,
 * which tell whether a raft is in view, and by their sprites, which tell how far down it reaches.
 * All the commands read the shared BattleManager and so need a match; most look once, while
 * wait-volley waits.
 */
#include <fmt/core.h>

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "crew/CrewMember.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "playtest/Registry.hpp"
#include "playtest/battle/Gunnery.hpp"

namespace driftshot {
namespace {

int RaftsInView() {
  const Rect view = Camera::Main()->View();
  return static_cast<int>(std::ranges::count_if(kBothSides, [&](int side) {
    // The pivot alone decides, so a raft whose edge shows while its pivot is outside does not
    // count.
    return view.Contains(BattleManager::Instance().TeamOf(side).RaftPivot->Position2D());
  }));
}

/// Fails if a raft in view reaches down into the strip of the screen that the battle's buttons cover.
void ExpectRaftsAboveControls() {
  const Camera& camera = *Camera::Main();
  const Rect view = camera.View();
  // The top of the covered strip in world units. A view from -5 to 5 with a share of 0.2 gives -3,
  // so a sprite that reaches down to -3.4 fails by 0.40.
  const float covered = view.min.y + BattleControls().CoveredShare() * view.Height();
  for (const int side : kBothSides) {
    const Ref<SceneObject> pivot = BattleManager::Instance().TeamOf(side).RaftPivot;
    // Skips a side that is out of view or has no raft under its pivot, which also keeps Child(0)
    // valid below.
    if (!view.Contains(pivot->Position2D()) || pivot->ChildCount() == 0) continue;
    for (const Ref<SpriteRenderer>& picture : pivot->Child(0)->GetAllInChildren<SpriteRenderer>()) {
      // Touching the edge exactly still passes.
      if (picture->Bounds().min.y < covered) {
        throw PlaytestFailure(fmt::format("side {}'s raft reaches {:.2f} below the buttons' top", side,
                                          covered - picture->Bounds().min.y));
      }
    }
  }
}

const ScriptCommand kScreenCommands[] = {
    {"expect-rafts-above-controls", "fails if a raft in view reaches under the buttons along the bottom",
     [](Playtester&, const Arguments&) { ExpectRaftsAboveControls(); }},
    {"charge-opponent", "gives the opponent a full team attack; in a match",
     [](Playtester&, const Arguments&) { BattleManager::Instance().FillUpAITeamAttack(); }},
    {"wait-volley COUNT", "waits until that many shots are in the air together",
     [](Playtester& tester, const Arguments& arguments) {
       tester.WaitUntil("the volley",
                        [&] { return BattleManager::Instance().State().m_MaxProjectiles >= arguments.Integer(0); });
     }},
    {"expect-active-at PLACE", "checks where the member on turn stands",
     [](Playtester& tester, const Arguments& arguments) {
       // A distance in world units. Being off by 0.25 across and 0.2 up is about 0.32 in all,
       // which fails.
       constexpr float kWithinTheCell = 0.3f;
       const Vec2 wanted = Camera::Main()->ScreenToWorld(tester.Locate(arguments.Text(0)));
       const Vec2 found = BattleManager::Instance().ActiveMember()->Object().Position2D();
       if (glm::distance(wanted, found) > kWithinTheCell)
         throw PlaytestFailure(fmt::format("it is at {:.1f},{:.1f}", found.x, found.y));
     }},
    {"expect-aiming", "fails unless a drag would aim now",
     [](Playtester&, const Arguments&) {
       // The same test that hold-out-for waits on before it aims.
       if (!IsPlayersMove()) throw PlaytestFailure("the player cannot aim: " + DescribeBattle());
     }},
    {"expect-rafts-in-view COUNT", "checks how many rafts the camera sees",
     [](Playtester&, const Arguments& arguments) {
       if (RaftsInView() != arguments.Integer(0))
         throw PlaytestFailure(fmt::format("{} rafts are in view", RaftsInView()));
     }},
};

}  // namespace
}  // namespace driftshot
