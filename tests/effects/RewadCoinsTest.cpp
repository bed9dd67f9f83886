/*
 * Sends icons from a world point to a counter on a screen canvas and checks how many fly, where
 * they start and land, and that each flight reports its end. The fixture caps the shared pool at
 * 10 icons. m_Completed adds up over all flights of a test, so later expectations include the
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "effects/currency/RewadCoins.hpp"
#include "engine/render/Camera.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

class RewadCoinsTest : public GameTest {
 protected:
  static constexpr Vec2 kStart{-3.f, -2.f};

  RewadCoinsTest() {
    SkipTo(Scenes::MainMenu);
    m_Counter = Kit::Box("Counter", TopRight(-50, -50).Size(40)).Spawn({Kit::ScreenCanvas("Top").Spawn()});
    FlyingCurrencyLayer().Edit<RewadCoins>([](RewadCoins& coins) { coins.maxCount = 10; }).Spawn();
    RunFrames(2);
  }

  void Fly(int amount) {
    RewadCoins::instance()->Animate(RewadCoins::Type::HC, kStart, m_Counter, amount, [this] { ++m_Completed; });
  }
  static std::vector<Ref<Image>> Flying() { return RewadCoins::instance()->Object().GetAllInChildren<Image>(); }

  Ref<SceneObject> m_Counter;
  int m_Completed = 0;
};

TEST_F(RewadCoinsTest, FlightsShareThePoolAndAlwaysComplete) {
  // The pool of 10 is handed out in order: 8, then the last 2, then none, and none for -1. The two
  // flights without icons complete within two frames, the other two once their icons have landed.
  for (const int amount : {8, 8, 8, -1}) Fly(amount);
  EXPECT_EQ(Flying().size(), 10u);
  RunFrames(2);
  EXPECT_EQ(m_Completed, 2);

  RunFor(2.5f);
  EXPECT_EQ(m_Completed, 4);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(m_Counter->LocalScale(), Vec3(1.f));

  Fly(15);
  ASSERT_EQ(Flying().size(), 10u);
  EXPECT_GT(Flying()[0]->Rectangle().Size().x, 40.f);
}

TEST_F(RewadCoinsTest, IconsGoFromTheWorldPointToTheCounterWhileTheCameraMoves) {
  Fly(1);
  // The reference is kept past the landing, so that the icon's last place can be read after its
  // flight is over.
  const Ref<Image> icon = Flying().at(0);
  EXPECT_EQ(icon->GetSprite().Name(), "HC");
  EXPECT_LT(glm::distance(icon->Object().Position2D(), kStart), 0.01f);

  Camera::Main()->Object().Translate({5.f, 1.f});
  RunFor(2.5f);
  EXPECT_LT(glm::distance(icon->Object().Position2D(), m_Counter->Position2D()), 0.01f);
}

TEST_F(RewadCoinsTest, AFlightThatIsCutShortOrLosesItsCounterStillReturnsItsIcons) {
  Fly(5);
  RunFor(0.3f);
  // Finishing the tweens early must complete the flight and return the icons at once, as no frame
  // runs before the checks.
  KillTweens(RewadCoins::instance()->TweenID, Finish::Yes);
  EXPECT_EQ(m_Completed, 1);
  EXPECT_TRUE(Flying().empty());

  Fly(5);
  m_Counter->Destroy();
  RunFor(2.5f);
  EXPECT_EQ(m_Completed, 2);
  EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace driftshot
