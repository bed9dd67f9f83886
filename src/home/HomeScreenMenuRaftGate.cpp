// The way out of the raft builder, which leaves no piece unpaid and nobody behind.

#include <fmt/format.h>

#include <utility>

#include "core/GameManager.hpp"
#include "engine/scene/Behaviour.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/HomeScreenTopBarComponent.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/PlacementRules.hpp"
#include "raft/grid/SlotArange.hpp"

namespace driftshot {
namespace {

// Long enough for the removed piece to be gone, since the next attempt comes from a timer and not
// from within the same call.
constexpr float kRetrySeconds = 0.01f;

// The cells are released while the piece is still in place. It is then detached at once, because
// destruction alone would leave it among its parent's children until the frame ends.
void RemovePiece(Dragable& piece) {
  piece.LeaveCells();
  piece.Object().SetParent(nullptr);
  piece.Object().Destroy();
}

// Accepts a null cell, so upSlot can be passed in unchecked.
bool HoldsCrew(Ref<BoatSlot> cell) { return cell && cell->Occupant() && cell->Occupant()->IsCrew(); }
bool HasRoomToStand(const BoatSlot& cell) { return !cell.partInSlot && IsSupported(cell.SurroundingsFor()); }

/// The highest piece that nobody stands on; of several, the leftmost.
Ref<Dragable> PieceToSacrifice(const Raft& hull) {
  // Needs at least one column, and takes the row count of the first for all of them.
  const std::vector<Ref<SlotArange>> columns = hull.Columns();
  for (int row = columns.front()->GetSlotsSize() - 1; row >= 0; --row) {
    for (const Ref<SlotArange>& column : columns) {
      const Ref<BoatSlot> cell = column->GetSlot(row);
      // With crew in row 2 and a piece under them in row 1, row 2 is passed over for its occupant
      // and row 1 for the crew above it.
      if (cell->Occupant() && !HoldsCrew(cell) && !HoldsCrew(cell->upSlot)) return cell->Occupant();
    }
  }
  return {};
}

}  // namespace

// A member waits as a child of the spawn point with their crew id, so a point that has children
// counts as one member off the raft.
int HomeScreenMenu::GetCrewCountOffRaft(bool showMessage) {
  int count = 0;
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
    if (m_HomeScreenRaftBuildComponent->GetCrewSpawnPoint(crewId)->ChildCount() > 0) ++count;
  }
  if (showMessage && count > 0) _RaftBuild.NotEnoughCrewMembersPanel->SetActive(true);
  return count;
}

int HomeScreenMenu::GetCheckRaftBuildCoins(bool showMessage) {
  const int cost = m_HomeScreenRaftBuildComponent->m_CostAmount;
  if (showMessage && cost > 0) _RaftBuild.NotEnoughCrewMembersPanel->SetActive(true);
  return cost;
}

// Unpaid pieces go first, so that the crew are placed on what remains. QuitRaftFrom has to be set
// before the placing, which reads it and may already resume the exit. The answer is false even
// when everyone finds room at once.
bool HomeScreenMenu::GetRaftFinalStatus(QuitRaftBuildFrom QuitFrom) {
  if (const int cost = GetCheckRaftBuildCoins(false); cost != 0) {
    GameManager::Log("<color=orange> Coins: {} </color>", cost);
    DestroyUnpurchasedRaftPieces();
  }
  const int waiting = GetCrewCountOffRaft(false);
  if (waiting == 0) return true;

  GameManager::Log("<color=orange> CrewOfRaft: {} </color>", waiting);
  QuitRaftFrom = QuitFrom;
  PlaceCharacterInEmptySpaces();
  return false;
}

void HomeScreenMenu::DestroyUnpurchasedRaftPieces() {
  // Listed pieces that are gone or lie in no cell are skipped.
  for (const Ref<SceneObject>& piece : m_HomeScreenRaftBuildComponent->m_RaftPiecesOnRaftObj) {
    if (piece && piece->GetInParents<BoatSlot>()) RemovePiece(*piece->Get<Dragable>());
  }
  m_HomeScreenRaftBuildComponent->RemoveUnpurchasedRaftItems();
}

void HomeScreenMenu::PlaceCharacterInEmptySpaces() {
  // A retry comes from a timer, and the stage may have been cleared in the meantime.
  if (!m_SpawnedRaftHull) return;
  const Raft& hull = *m_SpawnedRaftHull->Get<Raft>();
  // Only an exit arranges the columns, and it does so again on each retry, after a piece has been
  // taken out.
  if (QuitRaftFrom != QuitRaftBuildFrom::None) {
    for (const Ref<SlotArange>& column : hull.Columns()) column->ArangeSlots();
  }

  // Searching the parent of the first spawn point finds all who wait only if the points share that
  // parent.
  const auto waiting = m_HomeScreenRaftBuildComponent->GetCrewSpawnPoint(0)->Parent()->GetAllInChildren<Dragable>();
  auto next = waiting.begin();
  for (const Ref<BoatSlot>& cell : hull.Cells()) {
    // Room is tested as each cell is reached, so members placed earlier in the pass count. With
    // three waiting and two cells free, two go aboard and the third waits for the next attempt.
    if (next != waiting.end() && HasRoomToStand(*cell)) ChangeCharacterSlotPosition((*next++)->Object(), *cell);
  }
  if (next == waiting.end()) return ResumeLeaving();

  // One piece goes per attempt, which costs the player no more than needed. The attempts end when
  // all are aboard or no piece can be given up.
  if (const auto piece = PieceToSacrifice(hull)) {
    RemovePiece(*piece);
    After(kRetrySeconds, [this] { PlaceCharacterInEmptySpaces(); });
  }
}

void HomeScreenMenu::ChangeCharacterSlotPosition(SceneObject& crewMember, BoatSlot& cell) {
  cell.Take(*crewMember.Get<Dragable>());
}

void HomeScreenMenu::ResumeLeaving() {
  HomeScreenTopBarComponent& topBar = *m_HomeScreenTopBarComponent;
  // The raft's tab went off while the crew were still waiting, and so has neither saved the build nor closed.
  const auto changeTab = [&](void (HomeScreenTopBarComponent::*open)(bool)) {
    topBar.OpenRaft(false);
    (topBar.*open)(true);
  };

  // The destination is cleared before anything opens, so a tab that asks about the raft again does
  // not find an old one.
  switch (std::exchange(QuitRaftFrom, QuitRaftBuildFrom::None)) {
    case QuitRaftBuildFrom::BackToMenu: return m_HomeScreenRaftBuildComponent->BackToMainMenu();
    // Closing and reopening the same tab saves the build and starts the builder afresh.
    case QuitRaftBuildFrom::Raft: return changeTab(&HomeScreenTopBarComponent::OpenRaft);
    case QuitRaftBuildFrom::Arsenal: return changeTab(&HomeScreenTopBarComponent::OpenArsenal);
    case QuitRaftBuildFrom::Leaderboard: return changeTab(&HomeScreenTopBarComponent::OpenRanking);
    case QuitRaftBuildFrom::Settings: return changeTab(&HomeScreenTopBarComponent::OpenSettings);
    case QuitRaftBuildFrom::DailyBonus: return topBar.OpenDailyBonus(true);
    // None ends here: the crew were put aboard without an exit, and the builder stays open.
    default: return;
  }
}

}  // namespace driftshot
