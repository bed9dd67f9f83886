/*
 * Damages rafts in a running battle and checks how harm spreads between pieces, hull and crew, how
 * stacks fall and how things float. Each test draws its raft as text, sails it into a match and
 * reaches pieces by column and row. Damage is mostly dealt by direct calls, and simulated time
 * then lets bars, falls and skills play out.
 */
#include "battle/BattleManager.hpp"
#include "battle/MainCameraController.hpp"
#include "crew/CrewMember.hpp"
#include "data/design/RaftDrawing.hpp"
#include "data/missions/MissionsManager.hpp"
#include "engine/physics/Body.hpp"
#include "raft/Raft.hpp"
#include "raft/build/RaftAssembly.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "raft/floating/BuoyanceEffect.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/SlotArange.hpp"
#include "scenes/templates/weapons/ClanSkills.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

constexpr int kWood = 1;

/// A real battle, on the player's first turn.
class RaftDamage : public GameTest {
 protected:
  // The build is saved before the skip, since the battle takes the player's raft from the save.
  // The hull is fetched after the wait, when the team has it.
  void Sail(const std::vector<std::string>& drawing) {
    RunFrames(2);
    Game().Get_RaftSaveLoad().SaveRaftBuild(ReadRaftDrawing(drawing, kWood));
    SkipTo(Scenes::PlayerVSAI);
    RunFor(1.5f);
    m_Hull = Battle().TeamOf(kPlayerSide).Hull();
  }

  // Row 0 is the last line of a drawing and column 0 its left edge. The slot must hold a piece.
  Ref<Raft> Piece(int column, int row) const {
    return m_Hull->Columns()[column]->GetSlot(row)->partInSlot->Get<Raft>();
  }
  static BattleManager& Battle() { return BattleManager::Instance(); }
  static const MatchFinishRequest& Tally() { return MissionsManager::Instance().ReturnMatchData(); }

  Ref<Raft> m_Hull;
};

TEST_F(RaftDamage, APiecePassesPartOfAHitToItsHullAndAcidBitesLater) {
  Sail({"....", "....", "#012"});
  const Ref<Raft> box = Piece(0, 0);
  box->SetDamage(30.f, true);
  box->SetDamage(10.f, false);
  EXPECT_FLOAT_EQ(box->maxHp - box->hp, 40.f);
  // Of the 40 that the piece took, 12 reach the hull, which is 30 percent.
  EXPECT_FLOAT_EQ(m_Hull->maxHp - m_Hull->hp, 12.f);
  EXPECT_TRUE(box->Object().FindDescendant("Crack")->IsActive());
  // Gives the red bar time to shrink to the new value.
  RunFor(1.2f);
  EXPECT_FLOAT_EQ(box->HpBarRed->LocalScale().x, box->hp / box->maxHp);

  // Two doses over two checks bite once, at 5 + 7 = 12, which brings the loss from 40 to 52. Every
  // check moves the count on, so the number of calls matters.
  box->SetTimedDamage(5.f, 2);
  box->SetTimedDamage(7.f, 2);
  EXPECT_FALSE(box->CheckForTimedDamage());
  EXPECT_TRUE(box->Object().FindChild("AcidEffect")->IsActive());
  EXPECT_TRUE(box->CheckForTimedDamage());
  EXPECT_FLOAT_EQ(box->maxHp - box->hp, 52.f);
  EXPECT_FALSE(box->Object().FindChild("AcidEffect")->IsActive());
}

TEST_F(RaftDamage, FireBurnsBothNeighbours) {
  Sail({".....", "#....", "##012"});
  // The fire starts in column 1, between the box in column 0 and crew member 0 in column 2. The
  // box above column 0 is no neighbour and stays whole.
  Piece(1, 0)->SetFireDamageFrontBehindPosition(9.f, Piece(1, 0)->Object().Position2D());
  EXPECT_FLOAT_EQ(Piece(0, 0)->maxHp - Piece(0, 0)->hp, 9.f);
  EXPECT_FLOAT_EQ(m_Hull->ReturnCrewMembers()[0]->Get<CrewMember>()->health, CrewMember::kFullHealth - 9.f);
  EXPECT_EQ(Piece(0, 1)->hp, Piece(0, 1)->maxHp);
}

TEST_F(RaftDamage, AStackFallsOneCellAndComesToRest) {
  Sail({"......", "|.==..", "I.L...", "#.#012"});
  const Ref<Raft> tall = Piece(0, 1);
  const Ref<Raft> ell = Piece(2, 1);
  const Vec3 tallPlace = tall->Object().LocalPosition();
  const Vec3 ellPlace = ell->Object().LocalPosition();
  // Removes the box under the tall piece, which drops 0.9, one cell. The L stands on its own box
  // in column 2 and must not move.
  Piece(0, 0)->SetDamage(999.f, false);
  RunFor(3.5f);

  EXPECT_LT(glm::distance(tall->Object().LocalPosition(), tallPlace - Vec3(0.f, 0.9f, 0.f)), 0.02f);
  EXPECT_LT(glm::distance(ell->Object().LocalPosition(), ellPlace), 0.02f);
  EXPECT_EQ(tall->Object().Get<Body>()->Type(), BodyType::Static);
  // Just the box that was shot counts; the fall itself breaks nothing.
  EXPECT_EQ(Tally().DestroyedOwnRaftPieces, 1);
}

TEST_F(RaftDamage, AnLBreaksWhenItsOverhangLandsOnEitherRaft) {
  Sail({"....", "....", ".012"});
  const RaftBuild build = ReadRaftDrawing({"==...", "L|...", "#I012"}, kWood);
  for (const float facing : {1.f, -1.f}) {
    // A negative scale mirrors the hull, so the same fall is tried facing both ways. Replacing the
    // member makes Piece look into this new hull.
    m_Hull = SpawnHull(build, Build("Pivot").At(3.f * facing, 6.f).Scale(facing, 1.f).Spawn());
    PlacePieces(*m_Hull, build, kOpponentSide);
    const Ref<Raft> ell = Piece(0, 1);
    Piece(0, 0)->SetDamage(999.f, false);
    RunFor(1.f);
    // The reference turns false once its object is gone.
    EXPECT_FALSE(ell) << facing;
  }
}

TEST_F(RaftDamage, SinkingBreaksEverythingOnceAndKillsEvenAMemberWhoIsFiring) {
  Sail({".....", ".....", "##012"});
  const auto crew = m_Hull->ReturnCrewMembers();
  crew[0]->Get<CrewMember>()->SetFireSequence(true);
  int explosions = 0;
  for (const Ref<Raft>& part : m_Hull->Object().GetAllInChildren<Raft>()) {
    // Swaps each effect for one that counts. The hull is among the parts, so hull and two boxes
    // make 3.
    part->destroyEffect = [&] { return ++explosions, Build("Explosion"); };
  }
  m_Hull->hp = 1.f;
  // The hull has 1 left, so the share passed on by the box sinks it. The box is both shot and sunk
  // but may explode just once.
  Piece(0, 0)->SetDamage(500.f, true);

  EXPECT_EQ(explosions, 3);
  for (const Ref<SceneObject>& member : crew) EXPECT_TRUE(member->Get<CrewMember>()->IsDead());
  EXPECT_TRUE(Tally().PlayerRaftSunk);
  // Pieces lost through sinking are not tallied as destroyed.
  EXPECT_EQ(Tally().DestroyedOwnRaftPieces, 0);

  const Ref<Raft> other = Battle().TeamOf(kOpponentSide).Hull();
  other->SetDamage(50.f, true);
  // The match is decided, so the other raft no longer takes damage.
  EXPECT_EQ(other->hp, other->maxHp);
  RunFor(3.f);
  EXPECT_FALSE(m_Hull);
}

TEST_F(RaftDamage, TheClansSharkHalvesThePiecesAndItsRainHurtsOnlyOnce) {
  Sail({"....", "....", "#012"});
  // The opening flight chooses who begins, and would change the side on turn under the skills.
  MainCameraController::Instance().SetEnabled(false);
  Battle().SetTeamRound(kPlayerSide);
  const Ref<Raft> box = Piece(0, 0);
  const Placement pivot{.position = m_Hull->Object().Position2D()};
  SharkSkill().Spawn(pivot);
  RunFor(4.f);
  EXPECT_EQ(box->hp, box->maxHp / 2);
  EXPECT_EQ(m_Hull->hp, m_Hull->maxHp);

  // Restores the box, so that the rain's damage is measured alone.
  box->hp = box->maxHp;
  AcidRainSkill().Spawn(pivot);
  RunFor(4.5f);
  EXPECT_EQ(box->maxHp - box->hp, 40.f);
  for (const auto member : Battle().GetCrewMembers(kPlayerSide)) {
    EXPECT_EQ(member->maxHealth - member->health, 40.f);
    // A single entry after 4.5 seconds of rain: falling longer must not pile up doses.
    EXPECT_EQ(member->m_TimedDamage.size(), 1u);
  }
}

TEST_F(RaftDamage, TheRaftBobsAndCarriesItsCrewAlong) {
  // Member 0 stands on a stack two high, where the raft's motion would most easily leave someone
  // behind.
  Sail({"0...", "#...", "#.12"});
  float lowest = m_Hull->Object().Position2D().y;
  float highest = lowest;
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames();
    lowest = std::min(lowest, m_Hull->Object().Position2D().y);
    highest = std::max(highest, m_Hull->Object().Position2D().y);
    for (const Ref<SceneObject>& member : m_Hull->ReturnCrewMembers())
      ASSERT_FALSE(member->Get<CrewMember>()->IsOutOfPosition());
  }
  EXPECT_GT(highest - lowest, 0.05f);
}

TEST_F(RaftDamage, DebrisHopsAndThenFloatsLevel) {
  Sail({"....", "....", ".012"});
  // Starts on either side of 90 degrees, so the plank has to turn both ways to lie level.
  for (const float angle : {30.f, 130.f}) {
    const Ref<SceneObject> plank =
        Templates().FloatRaftPiece[kWood].Instantiate({.position = Vec2(0.f, 1.f), .angle = angle});
    plank->Get<BuoyanceEffect>()->SetupEffector();
    RunFor(0.15f);
    // It started at 1, so above 1.1 means that it first hops up before it settles on the water.
    EXPECT_GT(plank->Position2D().y, 1.1f);
    RunFor(5.f);
    EXPECT_NEAR(plank->Position2D().y, plank->Get<BuoyanceEffect>()->MinWaterLevel, 0.15f);
    EXPECT_NEAR(plank->Angle(), 90.f, 3.f);
  }
}

}  // namespace
}  // namespace driftshot
