// Builds rafts at random, by pointer, and checks after every move that nothing is amiss.

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/menus/PopUpManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/host/Screen.hpp"
#include "engine/ui/Pointer.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"
#include "playtest/battle/Preparation.hpp"
#include "playtest/builder/Shipwright.hpp"
#include "raft/Raft.hpp"
#include "raft/build/RaftAssembly.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"

namespace driftshot {
namespace {

/// After that many, another player starts with the next seed.
constexpr int kMovesPerPlayer = 250;
constexpr float kSwipeSeconds = 2 * Playtester::kFrame;

HomeScreenMenu& Home() { return HomeScreenMenu::Current(); }
HomeScreenRaftBuildComponent& Panel() { return Home().GetHomeScreenRaftBuildComponent(); }

// The raft is drawn into the message, its rows parted by slashes, only on failure. The exception
// ends the current player's run and is reported by MakeBuilds.
void Require(bool holds, std::string_view otherwise) {
  if (holds) return;
  throw PlaytestFailure(fmt::format("{} [{}]", otherwise, fmt::join(DrawingOf(*StagedRaft()), " / ")));
}

/// The price of the pieces aboard that the player does not own.
int DebtAboard(int material) {
  const auto aboard = StagedRaft()->Object().GetAllInChildren<Dragable>();
  int debt = 0;
  for (const auto& item : Locate::Services().GetRaftPieces(static_cast<RaftPieceMaterial>(material))) {
    const auto placed = std::ranges::count(aboard, item->ItemId, &Dragable::ItemID);
    // Only pieces beyond those owned count: 5 aboard with 3 owned at a price of 200 add 400.
    // Owning more than are aboard adds nothing rather than a credit. An item without a count of
    // uses is taken as not owned, and one without a price as free.
    debt += std::max(static_cast<int>(placed) - item->RemainingUses().value_or(0), 0) * item->PriceInSC.value_or(0);
  }
  return debt;
}

// Must hold after every move and also just after the builder has closed, so it may rely only on
// what outlives the open panel. The first rule broken throws, and the later ones are not looked
// at.
void CheckEverything() {
  const std::string flaw = FlawIn(*StagedRaft());
  Require(flaw.empty(), flaw);

  const int material = Home().m_RaftMaterialIndex;
  std::vector<int> crew = BuildStandingOn(*StagedRaft(), material, Home().m_RaftSizeIndex).CrewOrder();
  // Adds each member once for every child of their waiting place to those standing aboard. Someone
  // both aboard and waiting then appears twice, and someone lost not at all, and either fails the
  // comparison with 0, 1, 2.
  for (int id = 0; id < kRaftCrewSize; ++id) crew.insert(crew.end(), Panel().GetCrewSpawnPoint(id)->ChildCount(), id);
  Require(std::ranges::is_permutation(crew, std::array{0, 1, 2}), "The crew are not these three");

  Require(Locate::Player().SC() >= 0, "The player is in the red");
  Require(Panel().m_CostAmount == DebtAboard(material), "The price is not that of the unpaid pieces");
  // Every material's stored build is read, not just the one shown, so a move that spoils another
  // material's save is noticed at once.
  for (int each = 0; each < kRaftMaterialCount; ++each) {
    const auto stored = ReadRaftBuild(Locate::Player().UserVars.RaftData, each);
    Require(stored && std::ssize(stored->CrewOrder()) == kRaftCrewSize, "A stored build does not load");
  }
}

// One player at work in the builder. Every move starts with the builder open and the pointer up,
// and has to leave things so for the next.
class Tinkerer {
 public:
  // The choices come from a generator of their own, seeded from the options, so that a reported
  // seed can be played again. The career and money have to be set before the builder opens on
  // them.
  explicit Tinkerer(const PlaytestOptions& options) : m_Tester(options), m_Random(~options.seed) {
    SetCareer(m_Tester, 9, m_Random.Range(6, 11));
    SetMoney(m_Tester, m_Random.Range(1000, 30000), 0);
    OpenBuilder(m_Tester);
  }

  /// Answers what kind of move it was.
  std::string_view MakeMove() {
    struct Move {
      std::string_view name;
      int weight;
      void (Tinkerer::*make)();
    };
    // The weights have to add up to 100, the range of the roll below, or the search could run past
    // the end of the table.
    constexpr Move kMoves[] = {
        {"place", 38, &Tinkerer::PlacePiece},       {"shift", 24, &Tinkerer::Shift},
        {"board", 12, &Tinkerer::BoardCrew},        {"buy", 6, &Tinkerer::BuyPieces},
        {"sticker", 6, &Tinkerer::PlaySticker},     {"hull", 2, &Tinkerer::ChangeHull},
        {"material", 3, &Tinkerer::ChangeMaterial}, {"clear", 2, &Tinkerer::Clear},
        {"leave", 7, &Tinkerer::LeaveAndReturn},
    };
    const Move* move = kMoves;
    // Walks down the table, taking off each weight passed: a roll of 70 becomes 32 after "place"
    // and 8 after "shift", which is below 12 and so picks "board".
    for (int roll = m_Random.Range(0, 100); roll >= move->weight; ++move) roll -= move->weight;
    (this->*move->make)();
    // Gives the game a frame to act on the move before its results are checked.
    m_Tester.Frame();
    CheckEverything();
    return move->name;
  }

 private:
  template <class List>
  auto AnyOf(const List& list) {
    // The upper bound is exclusive, and the list must not be empty.
    return list[m_Random.Range(0, static_cast<int>(list.size()))];
  }
  bool Sometimes(float chance) { return m_Random.Value() < chance; }

  /// Without waiting for it to come to rest or to answer.
  void Poke(std::string_view name) {
    // A name that is not on show is passed over silently, so moves may try buttons that the
    // present state does not offer. Of several matches the first is tapped.
    if (const auto found = FindShown(name); !found.empty()) m_Tester.TapAt(PixelOf(*found.front()));
  }

  // Ends a drag that the caller has begun, since the pointer must already be down. About 85 in 100
  // go to a cell of the raft and the rest to any pixel of the screen.
  void DropSomewhere() {
    const Vec2 anywhere = Vec2(m_Random.Value(), m_Random.Value()) * Vec2(Screen::Size());
    const Vec2 overCell = PixelToCarryTo(AnyOf(StagedRaft()->Cells())->Object().Position2D());
    m_Tester.MoveTo(Sometimes(0.15f) ? anywhere : overCell, kSwipeSeconds);
    if (!Sometimes(0.02f)) return m_Tester.Release();
    // Rarely, the builder is left with the piece still in hand. The pointer is let go only
    // afterwards, and the builder is then opened again for the next move.
    m_Tester.PressKey(Key::Escape);
    m_Tester.Release();
    Return();
  }

  Ref<BoatSlot> AnyTakenCell() {
    std::vector<Ref<BoatSlot>> cells = StagedRaft()->Cells();
    const Ref<BoatSlot> first = cells.front();
    std::erase_if(cells, [](Ref<BoatSlot> cell) { return !cell->partInSlot; });
    // On a bare raft this falls back to the first cell, so callers then press on an empty one.
    return cells.empty() ? first : AnyOf(cells);
  }

  void OpenTab(std::string_view toggle, std::string_view kind) {
    // The first listed item's name tells which tab is open, so the toggle is tapped only when
    // another kind is listed.
    if (ListedItems().front().find(kind) == std::string::npos) Poke(toggle);
  }

  void BuyAndDragAnyItem() {
    const std::string item = AnyOf(ListedItems());
    m_Tester.TapAt(ReachListItem(m_Tester, item));
    // The purchase may be refused or not offered. The item is dragged all the same, which also
    // tries out items that the player does not own.
    Poke("BuyShopButton");
    LiftListItem(m_Tester, item);
    DropSomewhere();
  }

  void PlacePiece() {
    OpenTab("RaftPiecesToggle", "PIECE");
    LiftListItem(m_Tester, AnyOf(ListedItems()));
    DropSomewhere();
  }

  void Shift() {
    OpenTab("RaftPiecesToggle", "PIECE");
    m_Tester.Press(GripOn(*AnyTakenCell()));
    DropSomewhere();
  }

  void BoardCrew() {
    // The member may already be aboard, in which case the press lands on an empty waiting place.
    m_Tester.Press(PixelOf(*Panel().GetCrewSpawnPoint(m_Random.Range(0, kRaftCrewSize))));
    DropSomewhere();
  }

  void BuyPieces() { Poke("BuyItemButton"); }

  void PlaySticker() {
    OpenTab("RaftStickersToggle", "STICKER");
    BuyAndDragAnyItem();
    // A second drag starts from a taken cell while the stickers are still listed, so it can pick
    // up a sticker where Shift would move a piece.
    m_Tester.Press(PixelOf(AnyTakenCell()->Object()));
    DropSomewhere();
  }

  void ChangeHull() {
    OpenTab("HullSizeToggle", "HULL");
    BuyAndDragAnyItem();
  }

  void ChangeMaterial() { Poke(fmt::format("Show{}RaftPieceToggle", AnyOf(std::array{"Plastic", "Wood", "Metal"}))); }

  void Clear() {
    Poke("RaftBuildClearButton");
    Poke(Sometimes(0.8f) ? "CleanRaftPanel/PositiveButton" : "CleanRaftPanel/NegativeButton");
  }

  void LeaveAndReturn() {
    // Noted before leaving, as is the drawing: only a raft that is paid for and has its whole crew
    // aboard is required to come back unchanged.
    const bool isReady = Panel().m_CostAmount == 0 && Home().GetCrewCountOffRaft(false) == 0;
    const std::vector<std::string> built = DrawingOf(*StagedRaft());
    if (Sometimes(0.7f)) {
      Poke("BackToMainMenuButton");
    } else {
      m_Tester.Run("tap OpenMenuButton\n tap ArsenalToggle");
    }
    Return();
    Require(!isReady || DrawingOf(*StagedRaft()) == built, "The raft is not as it was left");
  }

  // Waits for the builder to close by whichever way the caller chose, and checks the state while
  // it is closed. One time in ten the game is restarted too, so that the raft has to come back
  // from the save.
  void Return() {
    m_Tester.WaitUntil("the builder to close", [] { return !Panel().isActiveInHierarchy(); });
    CheckEverything();
    if (Sometimes(0.1f)) {
      m_Tester.Frame();
      m_Tester.Restart();
      return OpenBuilder(m_Tester);
    }
    Home().TurnRaftToggleOn();
    m_Tester.Reach("BackToMainMenuButton");
  }

  Playtester m_Tester;
  RandomGenerator m_Random;
};

int MakeBuilds(const PlaytestOptions& first, const Arguments& arguments) {
  Log::Redirect([](Log::Level level, std::string_view line) {
    if (level != Log::Level::Info) fmt::print("{}\n", line);
  });
  // The keys are views of the literals in the table of moves, so they outlive the players that
  // return them.
  std::map<std::string_view, int> made;
  int errors = 0;
  PlaytestOptions options = first;
  // Asking for 600 moves gives three players 250, 250 and 100, each with the next seed. A failure
  // ends only that player, whose remaining moves are not made up.
  for (int left = arguments.Integer(0); left > 0; left -= kMovesPerPlayer, ++options.seed) {
    // Declared outside the try block so that the message can tell which move failed. It stays 0 if
    // setting up the player fails.
    int move = 0;
    try {
      Tinkerer player(options);
      for (; move < std::min(left, kMovesPerPlayer); ++move) ++made[player.MakeMove()];
    } catch (const std::exception& failure) {
      ++errors;
      fmt::print("seed={} move={} FAILED: {}\n", options.seed, move, failure.what());
    }
  }
  for (const auto& [kind, count] : made) fmt::print("{}={} ", kind, count);
  fmt::print("errors={}\n", errors);
  return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kBuilds("builds N", "makes N random moves in the raft builder by real drags, from --seed on",
                         MakeBuilds);

}  // namespace
}  // namespace driftshot
