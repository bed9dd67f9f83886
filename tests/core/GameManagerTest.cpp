/*
 * Drives the running game through scene changes, pauses, timers and events, and checks the
 * singleton base that its managers rest on. GameManagerTest keeps a list of the scenes that the
 * manager reports as set up, so a test can compare the whole route and not just its end. Frame
 * loop, wall clock and device driver are set by hand where a test needs a pause, an absence or a
 * motor. The singleton tests use the bare engine fixture instead and make their own objects.
 */
#include "battle/BattleManager.hpp"
#include "battle/screen/TimeOutCheck.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/EventManagerScriptable.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/OnClickSendEvent.hpp"
#include "core/loading/FadeUiManager.hpp"
#include "core/loading/LoadingScreen.hpp"
#include "core/singletons/RoutineRunner.hpp"
#include "core/sound/HapticManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/host/Device.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;

class GameManagerTest : public GameTest {
 protected:
  // Subscribes before a test body asks for a scene, so m_SetUp holds what is set up from then on,
  // in order.
  GameManagerTest() {
    GameManager::OnGameManagerSceneLoaded().Add([this](Scenes scene) { m_SetUp.push_back(scene); });
  }

  std::vector<Scenes> m_SetUp;
};

TEST_F(GameManagerTest, TheNextSceneIsHeldBackUntilTheBarIsFull) {
  // The reference does not keep the screen alive. It turns false once the screen is destroyed,
  // which is how the last check sees that the next scene has taken over, between 3.9 s and 4.2 s.
  const auto screen = FindComponent<LoadingScreen>();
  RunFor(3.9f);
  EXPECT_EQ(screen->percentText_UI->Text(), "100%");
  RunFor(0.3f);
  EXPECT_FALSE(screen);
}

TEST_F(GameManagerTest, ASceneShowsOnlyItsCoverInItsFirstFrameAndThenFades) {
  SkipTo(Scenes::MainMenu);
  bool loaded = false;
  // The callback marks the moment at which the new scene is there. Running on past it would miss
  // the frame in which the cover is still whole.
  Service<SceneLoader>().onLoaded.Add([&](int) { loaded = true; });
  LoadSceneManager::Instance().ChangeScene(Scenes::MainMenu, false, false);
  while (!loaded) RunFrames();
  const Ref<CanvasGroup> cover = FindComponent<FadeUiManager>()->Object().Get<CanvasGroup>();
  EXPECT_EQ(cover->Alpha(), 1.f);
  RunFrames();
  EXPECT_LT(cover->Alpha(), 1.f);
}

TEST_F(GameManagerTest, AnUnfinishedTutorialLeadsToTheBattleUnlessItIsSkipped) {
  Player().UserVars.TutorialFinished = false;
  // The skip setting outranks the unfinished tutorial. The answer 2 is the battle.
  Game().GameConstants.Tutorial.SkipTutorial = true;
  EXPECT_EQ(LoadingScreen::DecideScene(), 1);
  Game().GameConstants.Tutorial.SkipTutorial = false;
  EXPECT_EQ(LoadingScreen::DecideScene(), 2);
  Player().UserVars.TutorialFinished = true;
  EXPECT_EQ(LoadingScreen::DecideScene(), 1);
  // The tutorial is finished by now, so it is the scene asked for here that turns the answer from
  // 1 back to 2.
  LoadSceneManager::Instance().ChangeScene(Scenes::PlayerVSAI, false, true);
  EXPECT_EQ(LoadingScreen::DecideScene(), 2);
}

TEST_F(GameManagerTest, LeavingAPausedBattleGetsHomeWithOneManager) {
  // Kept to compare identity at the end: the manager found at home must be this very one, not a
  // replacement.
  const Ref<GameManager> first = Game();
  SkipTo(Scenes::PlayerVSAI);
  // Game time stands still from here on, so the change of scene must get through without it.
  Time::SetScale(0.f);
  LoadSceneManager::Instance().ChangeScene(Scenes::MainMenu, true, true);
  RunUntil(Scenes::MainMenu);

  // SkipTo brings the first entry. The change itself passes through the loading scene before it
  // reaches home.
  EXPECT_THAT(m_SetUp, ElementsAre(Scenes::PlayerVSAI, Scenes::Loading, Scenes::MainMenu));
  EXPECT_THAT(FindComponents<GameManager>(), ElementsAre(first));
  EXPECT_EQ(Game().CurrentGameState(), GameState::HomeScreen);
  EXPECT_EQ(LoadSceneManager::Instance().ReturnPreviousScene(), Scenes::PlayerVSAI);
}

TEST_F(GameManagerTest, APauseWhileLoadingStartsAgainWithoutDoublingAnything) {
  SkipTo(Scenes::MainMenu);
  Game().SaveRaftUserData();
  // Inactive sources are counted too, so a doubled one is found even while it is switched off.
  const auto sourceCount = [] { return Game().Object().GetAllInChildren<AudioSource>(Inactive::Include).size(); };
  const auto sourcesBefore = sourceCount();
  LoadSceneManager::Instance().ChangeScene(Scenes::MainMenu, false, true);
  // Lets the change get under way, so that the pause falls into the loading.
  RunFrames();

  // Forgets the route so far. What follows must be one fresh pass through Loading to home.
  m_SetUp.clear();
  Service<FrameLoop>().SetPaused(true);
  Service<FrameLoop>().SetPaused(false);
  RunUntil(Scenes::MainMenu);

  EXPECT_THAT(m_SetUp, ElementsAre(Scenes::Loading, Scenes::MainMenu));
  EXPECT_EQ(sourceCount(), sourcesBefore);
  EXPECT_EQ(Game().CurrentGameState(), GameState::HomeScreen);
}

TEST_F(GameManagerTest, TheTeamAttackChargeStaysWithinItsBounds) {
  // The loss stops at zero. If it were kept, the next gain would end at 1015 and not at 1040,
  // which is half of the full 2080.
  Game().AddSpecialShotScore(-25.f);
  Game().AddSpecialShotScore(1040.f);
  EXPECT_FLOAT_EQ(Game().GetSpecialShotFillAmount(), 0.5f);
  Game().AddSpecialShotScore(5000.f);
  EXPECT_FLOAT_EQ(Player().UserVars.SpecialShotScore, 2080.f);
}

TEST_F(GameManagerTest, TheGiftComesAgainAfterAQuarterOfAnHourAtHome) {
  SkipTo(Scenes::MainMenu);
  int gifts = 0;
  Game().BeginRewardedAdCounter([&] { ++gifts; });
  int frames = 0;
  // Calls the counter directly instead of running frames. Each call stands for one frame's time,
  // so calls times Time::Delta() is the wait: 900 s are 15 minutes, with 2 s of leeway for
  // rounding.
  for (; !Game().ReturnStartFlyingRewardedAdSequence(); ++frames) Game().CountRewardedAd();
  EXPECT_NEAR(frames * Time::Delta(), 900.f, 2.f);
  EXPECT_EQ(gifts, 1);
}

TEST_F(GameManagerTest, OnlyAPressOnItsOwnColliderSendsAnObjectsEvent) {
  int raised = 0;
  // Sender and listener share this one event, so whatever the sender passes on is counted.
  const Ref<GameEvent> event = GameEvent::Named("Poked");
  Build("Buoy")
      .With<BoxCollider>({})
      .With<OnClickSendEvent>([&](OnClickSendEvent& sender) { sender._GameEvent = event; })
      .With<GameEventListener>([&](GameEventListener& listener) {
        listener.Event = event;
        listener.Response.Add([&] { ++raised; });
      })
      .Spawn();
  RunFor(0.1f);
  // The tap at the origin hits the collider and the other one misses it, so two taps raise the
  // event once.
  for (const Vec2 point : {Vec2(0.f), Vec2(2.f)}) Tap(Camera::Main()->WorldToScreen(point));
  EXPECT_EQ(raised, 1);
}

TEST_F(GameManagerTest, HapticsFollowThePlayersSwitch) {
  struct Motor : DeviceDriver {
    bool CanVibrate() override { return true; }
    // Adds the result of the comparison, 0 or 1, so the silent stretches of a pattern are not
    // counted.
    void Vibrate(const VibrationPulse& pulse) override { pulses += pulse.amplitude > 0.f; }
    int pulses = 0;
  };
  auto driver = std::make_unique<Motor>();
  // Taken before the driver is handed over. Moving the unique_ptr leaves the object where it is,
  // so the reference still reaches it through the device's ownership.
  const Motor& motor = *driver;
  Service<Device>().SetDriver(std::move(driver));
  Build("Haptics").With<HapticManager>().Spawn();
  for (const int wanted : {0, 1}) {
    Store().SetInt("VibrationSlider", wanted);
    HapticManager::TriggerIfWanted(HapticManager::HapticType::success);
    RunFor(0.5f);
    // The success pattern has two pulses that can be felt. The count is never reset, so the silent
    // case must come first: 0 after it, then 2.
    EXPECT_EQ(motor.pulses, 2 * wanted);
  }
}

TEST_F(GameManagerTest, OnlyALongAbsenceFromAnUndecidedBattleTimesOut) {
  SkipTo(Scenes::PlayerVSAI);
  int timeOuts = 0;
  FindComponent<TimeOutCheck>()->InitTimeOut(15.f, [&] { ++timeOuts; });
  // No frame runs between losing and regaining focus, so only the wall clock tells how long the
  // absence was. The result is the total of time-outs so far, not those of this absence.
  const auto leaveFor = [&](int milliseconds) {
    Service<FrameLoop>().SetFocused(false);
    WallClock::Set(WallClock::Now() + TimeSpan(milliseconds));
    Service<FrameLoop>().SetFocused(true);
    return timeOuts;
  };

  // 15.9 s is over the limit of 15 and still does not count, while 16.1 s does. That fits an
  // absence cut to whole seconds: 15 is not more than 15, but 16 is.
  EXPECT_EQ(leaveFor(15'900), 0);
  EXPECT_EQ(leaveFor(16'100), 1);
  // From here the battle is decided, so even a minute away leaves the total at 1.
  BattleManager::Instance().SetGameEnded(true);
  EXPECT_EQ(leaveFor(60'000), 1);
}

TEST_F(GameManagerTest, CuesReachEnabledListenersNewestFirst) {
  std::string heard;
  for (const char name : {'a', 'b', 'c'}) {
    const Builder listener = Build("Listener").With<GameEventListener>([&](GameEventListener& it) {
      it.Event = GameEvent::Named(Cues::OnLevelUp);
      // The name is captured by value because the response runs after the loop variable is gone.
      it.Response.Add([&heard, name] { heard += name; });
    });
    listener.Spawn()->SetActive(name != 'b');
  }
  RaiseCue(Game(), Cues::OnLevelUp);
  // The last one made, c, hears the cue first, b is switched off and a comes last.
  EXPECT_EQ(heard, "ca");

  // Clears earlier warnings, so the one counted below can only come from the unknown cue.
  TakeWarnings();
  RaiseCue(Game(), "NoSuchCue");
  EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(GameManagerTest, ANoticeSkipsListenersThatHaveLeftOrAreGone) {
  struct Counter : Tracked {
    void Count() { ++*total; }
    int* total;
  };
  int total = 0;
  Counter stays, leaves;
  auto dies = std::make_unique<Counter>();
  EventManager& bus = *Game().Eventmanager;
  for (Counter* counter : {&stays, &stays, &leaves, &leaves, dies.get()}) {
    counter->total = &total;
    bus.StartListening(Notices::OnShotFired, {counter, &Counter::Count});
  }

  bus.StopListening(Notices::OnShotFired, {&leaves, &Counter::Count});
  dies.reset();
  bus.TriggerEvent(Notices::OnShotFired);
  // The counter registered twice is called twice. One StopListening took away both entries of
  // leaves, and the destroyed counter is passed over although it never signed off.
  EXPECT_EQ(total, 2);
}

using SingletonObjTest = EngineTest;

TEST_F(SingletonObjTest, IsMadeOnDemandTurnsAwayASecondAndIsRenewedOnceGone) {
  const Ref<RoutineRunner> first = RoutineRunner::Instance();
  // Nothing has placed a runner, so asking for it makes an object that bears the type's name.
  EXPECT_EQ(first->Object().Name(), "RoutineRunner");

  const auto second = Build("Second").With<RoutineRunner>().Spawn();
  RunFrames();
  // The surplus object is destroyed as a whole, and the first keeps its place.
  EXPECT_FALSE(second);
  EXPECT_EQ(&RoutineRunner::Instance(), first.Get());

  first->Object().Destroy();
  RunFrames();
  const auto third = Build("Third").With<RoutineRunner>().Spawn();
  // With the first gone, a newly spawned one takes over and Instance has no need to make another.
  EXPECT_EQ(&RoutineRunner::Instance().Object(), third.Get());
}

// Declares nothing of its own, and so counts as a singleton that a scene has to place.
class PlacedByScene : public SingletonObj<PlacedByScene> {};

TEST_F(SingletonObjTest, MakingOneThatTheSceneShouldHavePlacedIsAnError) {
  const auto placed = Build("Placed").With<PlacedByScene>().Spawn();
  EXPECT_EQ(&PlacedByScene::Instance().Object(), placed.Get());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  placed->Destroy();
  RunFrames();
  // The error does not stop the call: one is made all the same, and the message says so.
  PlacedByScene::Instance();
  EXPECT_THAT(TakeErrors(), ElementsAre("No scene placed the PlacedByScene; one is made"));
}

}  // namespace
}  // namespace driftshot
