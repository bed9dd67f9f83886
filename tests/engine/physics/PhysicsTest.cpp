/*
 * Builds small scenes of colliders and bodies and checks queries, contact reports and motion
 * against values worked out by hand. `Deck`, `Ball` and `Slope` return builders that the tests
 * place, extend and spawn, and a `Feeler` on an object notes the contacts reported to it in order.
 * Some queries follow a change with no frame run between, so they must take it in by themselves.
 */
#include "engine/physics/Physics.hpp"

#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;
using PhysicsTest = EngineTest;

class Feeler : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Contact& contact) override {
    felt.push_back("hit " + contact.other->Object().Name());
    // Optional, and called from within the report, so that a test can change the body at that very
    // moment.
    if (onHit) onHit(contact);
  }
  void OnTriggerEnter(const Contact& contact) override { felt.push_back("enter " + contact.other->Object().Name()); }
  void OnTriggerExit(const Contact& contact) override { felt.push_back("exit " + contact.other->Object().Name()); }

  std::vector<std::string> felt;
  std::function<void(const Contact&)> onHit;
};

// Its centre is half its thickness down, which puts the top at height 0.
Builder Deck() { return Build("Deck").At(0.f, -0.5f).With<BoxCollider>({.size = {40.f, 1.f}}); }
Builder Ball() { return Build("Ball").With<Body>({.continuous = true}).With<CircleCollider>({.radius = 0.13f}); }
// A right-angled triangle whose long side runs along x + y = 2.
Builder Slope() { return Build("Slope").With<PolygonCollider>({.parts = {{{0.f, 0.f}, {2.f, 0.f}, {0.f, 2.f}}}}); }

TEST_F(PhysicsTest, AMirroredSlopeIsFoundAndRolledDownOnItsOtherSide) {
  // Mirrored about x = 10, the slope covers x from 8 to 10 and its corners run round the other
  // way. The second point would be inside it unmirrored; the third is within its bounds but above
  // the long side.
  Build("Pivot").At(10.f, 0.f).Scale(-1.f, 1.f).Child(Slope()).Spawn();
  EXPECT_TRUE(Physics::Overlap(Shape::Point({9.5f, 1.f})));
  EXPECT_FALSE(Physics::Overlap(Shape::Point({10.5f, 1.f})));
  EXPECT_FALSE(Physics::Overlap(Shape::Point({8.5f, 1.5f})));

  const auto ball = Ball().At(9.5f, 2.f).Spawn();
  RunFor(1.f);
  EXPECT_LT(ball->Position().x, 9.f);
}

TEST_F(PhysicsTest, QueriesSeeWhatWasMadeMovedOrSwitchedThisFrame) {
  const auto holder = Build("Holder").Child(Ball()).Spawn();
  const auto ball = holder->Child(0);
  holder->SetPosition(Vec2(5.f, 0.f));
  // 5 - 0.13 = 4.87: the distance is in world units, though the direction is 2 long. The circle
  // below touches 0.5 sooner, at 4.37.
  EXPECT_NEAR(Physics::Raycast({0.f, 0.f}, {2.f, 0.f}).distance, 4.87f, 1e-4f);
  EXPECT_NEAR(Physics::CircleCast({0.f, 0.f}, 0.5f, {1.f, 0.f}, 9.f).distance, 4.37f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({0.f, 0.f}, {1.f, 0.f}, 4.8f));
  // A ray without length still hits what it starts in: 0.1 from the centre is within the radius of
  // 0.13.
  EXPECT_TRUE(Physics::Raycast({5.f, 0.1f}, {0.f, 0.f}, 0.f));
  // At 45 degrees the thin box points from (4, -1) straight at the ball. At 20 degrees its axis
  // passes about 0.6 from the ball's centre and misses.
  EXPECT_TRUE(Physics::Overlap(Shape::Box({4.f, -1.f}, {4.f, 0.1f}, 45.f)));
  EXPECT_FALSE(Physics::Overlap(Shape::Box({4.f, -1.f}, {4.f, 0.1f}, 20.f)));

  ball->SetLayer(kUnqueriedLayer);
  EXPECT_FALSE(Physics::Overlap(Shape::Point({5.f, 0.f})));
  EXPECT_TRUE(Physics::Overlap(Shape::Point({5.f, 0.f}), {kUnqueriedLayer}));
  // Taken out of the simulation, the ball is hidden even from a mask of all layers.
  ball->Get<Body>()->SetSimulated(false);
  EXPECT_FALSE(Physics::Overlap(Shape::Point({5.f, 0.f}), LayerMask::All()));
}

TEST_F(PhysicsTest, ATriggerWithoutABodyMeetsTriggersAndWallsOfLayersThatItMeets) {
  Physics::SetLayersMeet(0, 5, false);
  Build("Wall").At(2.f, 0.f).With<BoxCollider>({}).Spawn();
  Build("Sea").At(4.f, 0.f).With<CapsuleCollider>({.isTrigger = true}).Spawn();
  // Shares the sea's place, but its layer does not meet layer 0, so the shark must not report it.
  Build("Ghost").At(4.f, 0.f).Layer(5).With<BoxCollider>({}).Spawn();
  const auto shark = Build("Shark").With<CircleCollider>({.isTrigger = true}).With<Feeler>().Spawn();

  for (const float x : {2.f, 4.f}) {
    shark->SetPosition(Vec2(x, 0.f));
    RunFor(0.1f);
  }

  EXPECT_THAT(shark->Get<Feeler>()->felt, ElementsAre("enter Wall", "exit Wall", "enter Sea"));
}

TEST_F(PhysicsTest, AFastBallReportsOneHitAndMayChangeItselfInTheReport) {
  Build("Plank").At(5.f, 0.f).With<BoxCollider>({.size = {0.05f, 4.f}, .restitution = 0.4f}).Spawn();
  const auto ball = Ball().With<Feeler>().Spawn();
  const auto body = ball->Get<Body>();
  ball->Get<Feeler>()->onHit = [&](const Contact& contact) {
    EXPECT_NEAR(contact.normal.x, -1.f, 1e-3f);
    // By the time of the report the bounce has been worked out: 0.4 * 80 = 32, backwards.
    EXPECT_NEAR(body->Velocity().x, -32.f, 0.1f);
    body->SetType(BodyType::Static);
    contact.own->SetTrigger(true);
  };
  // Gives 80 units a second, more than a unit each frame, so steps alone could jump the plank,
  // which is 0.05 thick.
  body->AddImpulse({80.f, 0.f});

  RunFor(0.5f);

  EXPECT_EQ(ball->Get<Feeler>()->felt.at(0), "hit Plank");
  EXPECT_LT(ball->Position().x, 5.f);
}

TEST_F(PhysicsTest, AFrozenBodyKeepsItsColumnAndItsMassAndFollowsItsParent) {
  Ref<Body> sailor;
  const auto raft = Build("Raft")
                        .Child(Deck())
                        .Child(Slope())
                        .Child(Build("Sailor")
                                   .At(1.f, 3.f)
                                   .With<Body>({.mass = 100.f, .freezeRotation = true, .freezeX = true})
                                   .With<BoxCollider>({.size = {0.5f, 0.8f}})
                                   .Into(sailor))
                        .Spawn();
  RunFor(3.f);
  raft->Translate({7.f, 0.f});
  RunFor(1.f);
  EXPECT_NEAR(sailor->Object().Position().x, 8.f, 1e-3f);
  // The box is 0.5 wide, so its lower left corner meets the slope at x = 0.75, where the height is
  // 2 - 0.75 = 1.25. Half its height of 0.8 makes 1.65.
  EXPECT_NEAR(sailor->Object().Position().y, 1.65f, 0.05f);

  // With its collider off, the body must still weigh the 100 it was given: 400 / 100 = 4.
  sailor->Object().Get<Collider>()->SetEnabled(false);
  sailor->SetVelocity(Vec2(0.f));
  sailor->AddImpulse({0.f, 400.f});
  EXPECT_FLOAT_EQ(sailor->Velocity().y, 4.f);
}

TEST_F(PhysicsTest, ASteadyBodyIsDrawnTheSameDistanceFurtherEachFrame) {
  const auto ball = Ball().Spawn();
  ball->Get<Body>()->SetGravityScale(0.f);
  ball->Get<Body>()->SetVelocity({6.f, 0.f});
  RunFrames(5);

  for (int frame = 0; frame < 12; ++frame) {
    const float before = ball->DrawMatrix().origin.x;
    RunFrames();
    // 6 units a second at 60 frames a second is 0.1 a frame, measured on the matrix used for
    // drawing, not on the position.
    EXPECT_NEAR(ball->DrawMatrix().origin.x - before, 0.1f, 1e-3f);
  }
}

}  // namespace
}  // namespace driftshot
