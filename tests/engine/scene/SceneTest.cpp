/*
 * Runs objects, frames and scene loads in a test engine and checks the order of what happens. A
 * Witness adds a word to the shared Diary for each callback it gets, and routines, tweens and
 * listeners write to the same list, so one comparison covers the order between them. Tests clear
 * or take the diary before the step they judge. They run frames to move time on, or call
 * DestroyDoomed or ApplyPendingLoad to carry out one pending step without a frame.
 */
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/World.hpp"
#include "engine/timing/Tween.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

/// Writes down every call that it gets.
class Witness : public Component {
 public:
  struct Settings {
    // A bare pointer: the diary must outlive every Witness that writes to it, down to the last
    // destroy.
    Diary* diary;
    std::string prefix;
  };

  explicit Witness(const Settings& settings) : m_Settings(settings) {}

  void Note(const std::string& what) { m_Settings.diary->push_back(m_Settings.prefix + what); }
  void Hear() { Note("heard"); }

  // `what` is taken by value because the coroutine keeps it across the wait; a reference to the
  // caller's temporary would dangle by the time the routine resumes.
  Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool) override { Note("focus"); }

  Settings m_Settings;
};

// The diary is a base so that it outlives the engine, whose shutdown writes to it.
struct WithDiary {
  Diary diary;
};

// Bases are built in the order listed and destroyed in reverse, so WithDiary has to stay in front
// of EngineTest.
class Scenes : protected WithDiary, public EngineTest {
 protected:
  Builder Witnessed(std::string prefix = "") { return Build("Thing").With<Witness>({&diary, std::move(prefix)}); }
  Diary TakeDiary() { return std::exchange(diary, {}); }
};

TEST_F(Scenes, AFrameRunsInOrder) {
  const auto object = Witnessed().Spawn();
  const auto witness = object->Get<Witness>();
  Service<FrameLoop>().On(Phase::Physics).Add(witness, [&] { witness->Note("physics"); });
  Service<FrameLoop>().On(Phase::Animation).Add(witness, [&] { witness->Note("animation"); });
  witness->StartRoutine(witness->NoteAfter(LastPhase(), "last phase"));
  witness->StartRoutine(witness->NoteAfter(Seconds(0.f), "routine"));
  DelayedCall(witness, 0.f, [&] { witness->Note("tween"); });
  // The diary is passed as a parameter, not captured: captures live in the lambda object, which is
  // gone at the end of this statement, while the coroutine still waits for the end of the frame.
  StartTask({}, [](Diary& notes) -> Routine {
    co_await EndOfFrame();
    notes.push_back("end of frame");
  }(diary));
  // Destruction is put off, so the object still goes through the whole frame, and asking twice
  // must give only one "disable" and one "destroy".
  object->Destroy();
  object->Destroy();

  Service<FrameLoop>().RunFrame(0.03f);

  EXPECT_THAT(diary, ElementsAre("create", "enable", "start", "fixed", "physics", "update", "routine", "tween",
                                 "animation", "late", "last phase", "disable", "destroy", "end of frame"));
}

TEST_F(Scenes, CreationWaitsForTheFirstActivationAndParentsGoFirst) {
  const auto parent = Witnessed("parent ").Hidden().Child(Witnessed("child ")).Spawn();
  EXPECT_THAT(diary, testing::IsEmpty());

  parent->SetActive(true);
  // The parent is both created and enabled before the child is created; the two steps are not run
  // as separate passes over the tree.
  EXPECT_THAT(TakeDiary(), ElementsAre("parent create", "parent enable", "child create", "child enable"));

  parent->Destroy();
  Service<World>().DestroyDoomed();
  EXPECT_THAT(diary, ElementsAre("parent disable", "parent destroy", "child disable", "child destroy"));
}

TEST_F(Scenes, AHandleGoesStaleEvenWhenItsSlotIsReused) {
  const auto object = Build("First").Spawn();
  object->Destroy();
  EXPECT_EQ(object->Name(), "First");
  RunFrames();

  Build("Second").Spawn();
  EXPECT_FALSE(object);
  EXPECT_THROW(object->Name(), StaleRefError);
}

TEST_F(Scenes, DeactivationStopsRoutinesButOnlyDestructionStopsCallsTweensAndListeners) {
  Event<> event;
  const auto start = [&] {
    // A disabled component notes no enable, update or disable, which leaves only the calls under
    // test in the diary.
    const auto witness = Witnessed().Disabled().Spawn()->Get<Witness>();
    witness->StartRoutine(witness->NoteAfter(Seconds(0.1f), "routine"));
    // The lambdas copy `witness`, since it is a local that is gone when they run.
    witness->After(0.1f, [=] { witness->Note("call"); });
    DelayedCall(witness, 0.2f, [=] { witness->Note("tween"); });
    event.Add(witness, &Witness::Hear);
    return witness;
  };
  start()->Object().SetActive(false);
  start()->Object().Destroy();
  diary.clear();

  RunFor(1.f);
  event.Invoke();

  // "destroy" comes from the second object, which does nothing more. The other three come from the
  // first, which lost only its routine when it was deactivated.
  EXPECT_THAT(diary, ElementsAre("destroy", "call", "tween", "heard"));
}

TEST_F(Scenes, AListenerRemovedDuringDispatchIsNotCalled) {
  const auto witness = Witnessed().Spawn()->Get<Witness>();
  Event<> event;
  // Hear is added twice below, and one Remove in the middle of the dispatch must silence both.
  event.Add([&] { event.Remove(witness, &Witness::Hear); });
  event.Add(witness, &Witness::Hear);
  event.Add(witness, &Witness::Hear);
  diary.clear();

  event.Invoke();

  EXPECT_THAT(diary, testing::IsEmpty());
}

Routine Fail() {
  // Waiting first makes the throw happen when a later frame resumes the routine, not inside
  // StartRoutine.
  co_await NextFrame();
  throw std::runtime_error("sprang a leak");
}

Routine CallFail(bool& wentOn) {
  co_await Fail();
  wentOn = true;
}

TEST_F(Scenes, AnExceptionEndsOnlyItsRoutineAndIsLoggedWithThePath) {
  bool wentOn = false;
  const auto witness = Witnessed().Spawn({.parent = Build("Raft").Spawn()})->Get<Witness>();
  witness->StartRoutine(CallFail(wentOn));

  RunFrames();

  EXPECT_FALSE(wentOn);
  // The component still gets its callbacks in the frame where its routine failed.
  EXPECT_EQ(diary.back(), "late");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Raft/Thing: sprang a leak")));
}

TEST_F(Scenes, TimeScaleZeroStopsStepsAndGameTimeOnly) {
  const auto witness = Witnessed().Spawn()->Get<Witness>();
  Time::SetScale(0.f);
  witness->StartRoutine(witness->NoteAfter(Seconds(0.1f), "game time"));
  witness->StartRoutine(witness->NoteAfter(RealSeconds(0.1f), "real time"));

  RunFor(0.5f);

  EXPECT_THAT(diary, testing::Contains("real time"));
  EXPECT_THAT(diary, testing::Each(testing::Not(testing::AnyOf("game time", "fixed"))));
}

TEST_F(Scenes, AMirroredParentNegatesAnglesAndReparentingKeepsThePose) {
  Ref<SceneObject> arm;
  Build("Pivot").At(11.f, 0.f).Scale(-1.f, 1.f).Child(Build("Arm").At(2.f, 1.f).Angle(30.f).Into(arm)).Spawn();
  // The pivot mirrors x: 11 - 2 = 9, while y stays 1.
  EXPECT_EQ(arm->Position2D(), Vec2(9.f, 1.f));
  EXPECT_FLOAT_EQ(arm->Angle(), -30.f);
  // Right follows the negated angle; the mirrored x axis itself would point to 150 degrees.
  EXPECT_NEAR(AngleOf(arm->Right()), -30.f, 1e-3f);

  // A point off both axes, so that a lost mirroring or a changed angle would move it.
  const Vec2 tip = arm->ToWorld({1.f, 0.5f});
  arm->SetParent(nullptr);
  EXPECT_NEAR(glm::distance(arm->ToWorld({1.f, 0.5f}), tip), 0.f, 1e-5f);
}

TEST_F(Scenes, ACloneTakesTheLivePoseAndStartsItsComponentsAfresh) {
  const Template thing = [&] { return Witnessed().Child(Build("Part")); };
  const auto original = thing.Instantiate({.position = Vec2(3.f, 4.f)});
  // Changed on the live object only, so a clone built from the template again would not have layer
  // 7.
  original->Child(0)->SetLayer(7);
  diary.clear();

  const auto clone = Template::Clone(*original);

  EXPECT_EQ(original->Name(), "Thing(Clone)");
  EXPECT_EQ(clone->Position2D(), Vec2(3.f, 4.f));
  EXPECT_EQ(clone->Child(0)->Layer(), 7);
  EXPECT_THAT(diary, ElementsAre("create", "enable"));
}

TEST_F(Scenes, TheOldSceneIsGoneBeforeTheNewOneWakesAndAHeldLoadWaits) {
  SceneLoader& scenes = Service<SceneLoader>();
  scenes.Register({"Old", [&](Scene& scene) { scene.Add(Witnessed("old ").Disabled()); }});
  scenes.Register({"New", [&](Scene& scene) { scene.Add(Witnessed("new ")); }});
  scenes.Load(0);
  RunFrames();
  const auto keeper = Build("Keeper").Spawn();
  keeper->MakePersistent();
  // Added after the first load, so only the second one is noted.
  scenes.onUnloaded.Add([&](int) { diary.push_back("unloaded"); });
  scenes.onLoaded.Add([&](int) { diary.push_back("loaded"); });

  const auto load = scenes.LoadAsync(1);
  load->allowActivation = false;
  RunFrames(5);
  // A load that may not activate stops at 0.9, and the old scene stays untouched however many
  // frames pass.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_THAT(TakeDiary(), ElementsAre("old create"));

  load->allowActivation = true;
  scenes.ApplyPendingLoad();
  EXPECT_THAT(diary, ElementsAre("old destroy", "unloaded", "new create", "new enable", "loaded", "new start"));
  EXPECT_TRUE(keeper);
}

TEST_F(Scenes, FocusIsOnlyReportedWhenItChanges) {
  Witnessed().Spawn();
  diary.clear();
  for (const bool focused : {true, false, false, true}) Service<FrameLoop>().SetFocused(focused);
  // Focus starts out as true, so of the four reports only the second and the last are changes.
  EXPECT_THAT(diary, ElementsAre("focus", "focus"));
}

}  // namespace
}  // namespace driftshot
