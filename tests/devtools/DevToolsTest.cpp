/*
 * Tests the developer tools that need no running match: the debug panel, the projectile and
 * trajectory prototypes, sample notifications and the alliance text board. Tools are assembled
 * from builders, with references filled in while building, and then observed as simulated time
 * passes. The wall clock and the device driver are replaced where a result would otherwise depend
 * on the real machine.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/Layers.hpp"
#include "devtools/DebugPanel.hpp"
#include "devtools/SmallTools.hpp"
#include "devtools/TestProjectile.hpp"
#include "devtools/TestTrajectory.hpp"
#include "engine/host/Device.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "engine/timing/WallClock.hpp"
#include "support/InterfaceTest.hpp"
#include "support/LogCapture.hpp"

namespace driftshot {
namespace {

using DevToolsTest = InterfaceTest;

Builder DebugRow() {
  DebugElement::Settings texts;
  const Builder row = Ui("Row");
  // Iterates over the addresses of the settings' references so that Into can fill each one. The
  // settings are handed to DebugElement only after the loop, when all four labels are known.
  for (Ref<Label>* text : {&texts.textNameUI, &texts.textUI, &texts.textComponent, &texts.textTimestamp}) {
    row.Child(Ui("Text").With<Label>().Into(*text));
  }
  return row.With<DebugElement>(texts);
}

TEST_F(DevToolsTest, TheFirstPanelOutlivesItsSceneAndWhatItWatched) {
  const auto spawn = [] {
    const Builder panel = Ui("Panel");
    return panel.With<DebugPanel>({DebugRow, panel.Object()}).Spawn();
  };
  const auto first = spawn();
  const auto raft = Build("Raft").Spawn();
  WallClock::Set(*ParseDateTime("2026-03-09 04:05:06"));
  // The getter looks at the raft, which disappears with the scene, so afterwards the row has to
  // keep its last text.
  DebugPanel::instance()->AddElement(raft, "name", [raft] { return raft->Name(); });
  RunFrames();

  Service<World>().UnloadScene();
  const auto second = spawn();
  RunFrames();
  // The first panel survived the unloading and stays in charge, so the newcomer is removed, and
  // the old row still shows its name and time.
  EXPECT_FALSE(second);
  const DebugElement& row = *first->Get<DebugPanel>()->debugList.at(0);
  EXPECT_EQ(row.textUI->Text(), "Raft");
  EXPECT_EQ(row.textTimestamp->Text(), "04:05:06");
}

TEST_F(DevToolsTest, AShotInTheWindFollowsItsDotsAndNamesWhatItPasses) {
  using Wind = TestProjectile::Wind;
  Ref<SceneObject> muzzle;
  const Builder gun = Build("Gun").Child(Build("Muzzle").At(1, 0).Into(muzzle));
  gun.With<TestProjectile>({.NumOfDots = 8,
                            .DotTemplate = [] { return Build("Dot"); },
                            .ProjectileTemplate = [] { return Build("Shot").With<Body>().With<TestWind>(); },
                            .CenterPoint = gun.Object(),
                            .ShootPoint = muzzle,
                            .BackPoint = gun.Object(),
                            .MinForce = 5,
                            .MaxForce = 20,
                            ._Wind = {{50, Wind::WindDirection::East}}})
      .Spawn();
  // As a trigger it does not block the shot, and being on the raft layer it is noticed: its name
  // must be the only thing logged.
  Build("Crate").At(4, -1).Layer(Layers::Raft).With<BoxCollider>({.isTrigger = true}).Spawn();

  const LogCapture log;
  Tap(kMiddle - Vec2(90, 0));
  const TestProjectile& prototype = *gun.Get<TestProjectile>();
  // The short pull yields no less than MinForce. The wind of 50 to the east becomes a power of (5,
  // 0).
  EXPECT_EQ(prototype.Force, 5.f);
  EXPECT_EQ(prototype.WindPower, Vec2(5, 0));
  EXPECT_EQ(log.infos, std::vector<std::string>{"Crate"});
  RunFor(0.48f);
  // After 0.48 s the shot must be within 0.2 of the sixth dot, so the preview and the physics
  // agree, wind included.
  EXPECT_LT(glm::distance(FindObject("Shot(Clone)")->Position2D(), prototype.Points[5]->Position2D()), 0.2f);
}

TEST_F(DevToolsTest, TheTrajectorysTrackerStartsOverAtTheEnd) {
  const auto marker = [](float x) { return Build("Marker").At(x, 0).Spawn(); };
  // Kept in a variable because the test reads the tracker through it later.
  TestTrajectory::Settings settings{.startPoint = marker(0), .endPoint = marker(10), .tracker = marker(0)};
  for (int i = 0; i < 10; ++i) settings.points.push_back(marker(0));
  Build("Trajectory").With<TestTrajectory>(settings).Spawn();
  RunFor(0.8f);
  // The tracker is past 7 of 10 at 0.8 s and below 4 at 1.2 s, so it has jumped back to the start
  // in between.
  EXPECT_GT(settings.tracker->Position().x, 7.f);
  RunFor(0.4f);
  EXPECT_LT(settings.tracker->Position().x, 4.f);
}

TEST_F(DevToolsTest, SampleNotificationsShowAMinuteAfterTheyArePosted) {
  struct Counting : DeviceDriver {
    explicit Counting(int& count) : shown(count) {}
    void Notify(const NotificationChannel&, const LocalNotification&) override { ++shown; }
    // A reference to the test's own counter, because the driver itself is moved into the Device
    // service and is out of reach from then on.
    int& shown;
  };
  int shown = 0;
  Service<Device>().SetDriver(std::make_unique<Counting>(shown));
  // The other two components only run alongside; nothing is expected of them.
  Build("Tools").With<MobileNotifications>().With<FindMissingScripts>().With<TestCompression>().Spawn();
  // Nothing shows by 64 s and both do by 86 s. With a delay of one minute, they were posted
  // between about 4 s and 26 s after the start.
  RunFor(64.f);
  EXPECT_EQ(shown, 0);
  RunFor(22.f);
  EXPECT_EQ(shown, 2);
}

TEST_F(DevToolsTest, TheAllianceBoardAppends) {
  Ref<Label> text;
  // The chain up to Into runs before the arguments of the following With are evaluated, so `text`
  // is already filled when it is passed on.
  const auto board = Show(Ui("Board").With<Label>({.text = "Ahoy"}).Into(text).With<TempAllianceMenuComponent>({text}));
  board->Get<TempAllianceMenuComponent>()->UpdateMsgText(" there");
  EXPECT_EQ(text->Text(), "Ahoy there");
}

}  // namespace
}  // namespace driftshot
