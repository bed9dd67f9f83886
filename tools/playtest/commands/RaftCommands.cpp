/*
 * Gives the player a raft drawn in text, and damages a raft in battle. The first command goes
 * through the game manager's save, so it needs no match, while the second acts on the hulls of the
 * running battle.
 */
#include "battle/BattleManager.hpp"
#include "core/GameManager.hpp"
#include "data/design/RaftDrawing.hpp"
#include "playtest/Registry.hpp"
#include "raft/Raft.hpp"
#include "raft/build/Raft_Save_Load.hpp"

namespace driftshot {
namespace {

const ScriptCommand kGiveRaft(
    "give-raft MATERIAL ROW...", "gives the player a raft, drawn as in the design tables; quote the rows",
    [](Playtester& tester, const Arguments& arguments) {
      tester.WaitUntil("the game to start", [] { return static_cast<bool>(GameManager::Existing()); });
      const auto material = ParseEnum<RaftPieceMaterial>(arguments.Text(0));
      // Checked before anything is saved, so a misspelled material leaves the player's raft as it
      // was.
      if (!material) throw PlaytestFailure("There is no such material");
      std::vector<std::string> rows;
      for (std::size_t i = 1; i < arguments.Count(); ++i) rows.push_back(arguments.Text(i));
      GameManager::Instance().Get_RaftSaveLoad().SaveRaftBuild(ReadRaftDrawing(rows, static_cast<int>(*material)));
    });

const ScriptCommand kDamageRaft("damage-raft SIDE AMOUNT [PIECE]",
                                "hits a hull, or its piece with that number in cell order",
                                [](Playtester&, const Arguments& arguments) {
                                  // SIDE is a number here, handed straight to TeamOf, and not a
                                  // word such as "player".
                                  Ref<Raft> target = BattleManager::Instance().TeamOf(arguments.Integer(0)).Hull();
                                  // With a third argument the hit goes to the Raft component of
                                  // that piece instead of the hull's own.
                                  if (arguments.Count() > 2)
                                    target = target->ReturnRaftPieces().at(arguments.Integer(2))->Get<Raft>();
                                  target->SetDamage(arguments.Number(1), true);
                                });

}  // namespace
}  // namespace driftshot
