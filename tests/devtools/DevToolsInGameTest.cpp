/*
 * Puts developer tools into running game scenes and checks what they log, fire, strike or display.
 * Each test skips to a scene, spawns the tool through a builder, lets frames or game time pass,
 * and then reads the effect from the log, a component or another object.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/screen/widgets/HealthbarUI.hpp"
#include "crew/weapons/Projectile.hpp"
#include "devtools/CanvasManager.hpp"
#include "devtools/DamageRigs.hpp"
#include "devtools/SmallTools.hpp"
#include "devtools/TestDebug.hpp"
#include "engine/host/Screen.hpp"
#include "engine/physics/Body.hpp"
#include "engine/scene/World.hpp"
#include "raft/Raft.hpp"
#include "scenes/templates/raft/RaftTemplates.hpp"
#include "support/GameTest.hpp"
#include "support/LogCapture.hpp"

namespace driftshot {
namespace {

using DevToolsInGameTest = GameTest;

TEST_F(DevToolsInGameTest, TheStoredRaftIsLoggedOncePerRequest) {
  SkipTo(Scenes::MainMenu);
  const LogCapture log;
  Build("Dump").With<DebugSettingsStore>({true, true}).Spawn();
  RunFrames(3);
  // Three frames have run, yet only one dump of 25 zeros may be logged; a request that was served
  // again each frame would multiply the count.
  EXPECT_EQ(std::ranges::count(log.infos, "0"), 25);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(DevToolsInGameTest, TheTestWeaponFiresAShotThatNobodyOwns) {
  SkipTo(Scenes::PlayerVSAI);
  // The builder already has its object before Spawn, which lets the component's settings point at
  // the object it sits on.
  const Builder weapon = Build("Weapon").At(0, 4);
  weapon
      .With<Effects_TestWeapon>(
          {Templates().ProjectileBallsPrefabs.at(0), weapon.Object(), Templates().WeaponShotEffect})
      .Spawn();
  Tap(Vec2(Screen::Size()) / 2.f);
  EXPECT_NEAR(weapon.Object()->Angle(), 0.f, 0.1f);
  const Ref<Projectile> shot = FindComponent<Projectile>();
  EXPECT_NEAR(shot->Object().Get<Body>()->Velocity().x, 6.f, 0.1f);
  // Nothing is expected afterwards: the extra seconds let the ownerless shot live on in the scene,
  // where code that relied on an owner would fail.
  RunFor(4.f);
}

TEST_F(DevToolsInGameTest, TheDamageRigStrikesTheRaftUnderItsPivotEveryTwoSeconds) {
  SkipTo(Scenes::PlayerVSAI);
  const Ref<Raft> hull = HullTemplate(2, 2).At(0, 20).Spawn()->Get<Raft>();
  const auto pivot = [](float y) { return Build("Pivot").At(0, y).Spawn(); };
  // The first pivot, at height 30, is over nothing; the second, at 19.8, is by the hull at height
  // 20.
  Build("Rig").With<TestSpherecastDamage>({{pivot(30.f), pivot(19.8f)}}).Spawn();
  RunFor(1.9f);
  const float before = hull->hp;
  // The round begins at 2 s, and the first pivot, over nothing, still takes its tenth of a second.
  RunFor(0.15f);
  EXPECT_EQ(hull->hp, before);
  // At 2.4 s the round has passed the second pivot, so exactly one blow of 120 has landed. The
  // next round is not due until 4 s.
  RunFor(0.35f);
  EXPECT_EQ(hull->hp, before - 120.f);
}

TEST_F(DevToolsInGameTest, TheRewardToolsShowWithoutGranting) {
  SkipTo(Scenes::MainMenu);
  const auto tools = Build("Tools").With<TestDebug>().With<RewardClassTest>().Spawn();
  EXPECT_FALSE(tools->Get<TestDebug>()->GenerateRewardsFromID().empty());
  tools->Get<TestDebug>()->ShowDrop();
  tools->Get<TestDebug>()->GetWorldMapInfo();
  RunFor(1.f);
  EXPECT_EQ(tools->Get<RewardClassTest>()->rewards.size(), 3u);
}

TEST_F(DevToolsInGameTest, ThePrototypeCanvasTunesAndAddsHealthBars) {
  SkipTo(Scenes::MainMenu);
  CanvasManager& canvas = *Build("Prototype").With<CanvasManager>().Spawn()->Get<CanvasManager>();
  // Starts on the last weapon, 3, so that a single change has to wrap round to 0.
  canvas.weaponType = Ui("Weapon").With<Slider>({.max = 3, .value = 3, .wholeNumbers = true}).Spawn()->Get<Slider>();
  canvas.ChangeWeapon();
  EXPECT_EQ(canvas.GetWeapon(), 0);

  Ui("Gravity")
      .With<Slider>({.value = 0.5f})
      .Into(canvas.projectileGravity)
      .With<Label>()
      .Into(canvas.projectileGravityText)
      .Spawn();
  canvas.UpdateProjectileGravity();
  EXPECT_EQ(canvas.projectileGravityText->Text(), "ProjectileGravity: 0.50");

  // A template builds a new bar on each call, so teams can share it. The bar's own root serves as
  // its face.
  const Template bar = [] {
    const Builder root = Ui("Bar").Hidden();
    return root.With<HealthbarUI>([&](HealthbarUI& it) { it.faceUi = root.Object(); });
  };
  canvas._teams = {{"Left", canvas.Object(), bar}, {"Right", canvas.Object(), bar}};
  // The index selects the team, so 1 is the right-hand one.
  canvas.AddHealthbarUI(1);
  EXPECT_EQ(canvas._teams[1].healthbarList.at(0)->Object().Parent(), Ref(canvas.Object()));
}

}  // namespace
}  // namespace driftshot
