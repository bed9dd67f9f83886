#include "engine/scene/World.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/builder/Carrying.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/templates/tutorial/TutorialTemplates.hpp"
#include "tutorial/TutorialFocusHelper.hpp"
#include "tutorial/overlay/DragHint.hpp"

namespace driftshot {
namespace {

/// For a hand that finds nothing to drag to.
constexpr Vec2 kAimlessDrag{-500.f, 0.f};

Ref<SceneObject> FirstBoosterSlot() { return FindObject("EquipedItemPos0"); }

/// The free place on deck that is nearest to the bow, where a wall shelters the most.
Ref<SceneObject> FreeDeckCell() {
  const Ref<SceneObject> hull = HomeScreenMenu::Current().GetSpawnedRaft();
  if (!hull) return {};
  Ref<SceneObject> found = hull;
  for (const Ref<BoatSlot>& cell : hull->Get<Raft>()->Cells()) {
    if (!cell->downSlot && !cell->partInSlot) found = cell->Object();
  }
  return found;
}

}  // namespace

Builder Guidance() {
  return Build("TutorialFocusHelper").With<TutorialFocusHelper>([](TutorialFocusHelper& guide) {
    guide.TeachingPanelBooster = [] { return DraggingHand("TeachingPanelBooster", kAimlessDrag, FirstBoosterSlot); };
    guide.TeachingPanelRaftPeace = [] {
      return DraggingHand("TeachingPanelRaftPeace", kAimlessDrag, FreeDeckCell).Edit<DragHint>([](DragHint& hint) {
        // A piece is carried above the finger.
        hint.goalOffset.y = -m_ExtraPosition;
      });
    };
  });
}

}  // namespace driftshot
