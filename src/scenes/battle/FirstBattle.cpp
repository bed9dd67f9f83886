#include "scenes/battle/FirstBattle.hpp"

#include "core/GameManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/design/TemplateList.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Kit.hpp"
#include "tutorial/MainTutorialManager.hpp"
#include "tutorial/TutorialSequenceHelper.hpp"
#include "tutorial/overlay/TutorialData.hpp"

namespace driftshot {
namespace {

using Runner = MainTutorialManager;
using Task = Runner::TutorialTask;
using enum Runner::GoTo;

/// The bow of the player's raft, where a shot frightens everybody and hurts nobody.
constexpr Vec2 kWarningShotMark{2.7f, 0.3f};
/// Long enough for the camera to come back, since an aim that it moves under would go astray.
constexpr float kPauseAfterMiss = 0.9f;
/// Where the hands press: clear of the raft and the guide, with room to pull back.
constexpr Vec2 kHandStart{620.f, -150.f};

/// A drag is measured in the world, which a tall screen shows larger than the interface. The hands grow with it.
class SizedAsWorld final : public UiComponent {
  void Update() override { Object().SetLocalScale(Rectangle().ParentRect()->Size().y / kReferenceCanvasSize.y); }
};

TutorialSequenceHelper& Lessons() { return *Runner::Instance().TutorialSeqHelper; }

/// A task that only a shot or a lesson ends.
Task Doing(std::string name, const Action& onStart) {
  Task task{.TaskName = std::move(name)};
  if (onStart) task._OnTaskStart.OnStepStarted.Add(onStart);
  return task;
}

Task Pause(std::string name, float seconds, const Action& onStart = {}) {
  Task task = Doing(std::move(name), onStart);
  task._TaskDuration = {.UseDuration = true, .Duration = seconds, .WaitUntilEnd = true};
  return task;
}

Task Look(Runner::GoTo raft, const Action& onStart = {}) {
  Task task = Doing(raft == LeftRaft ? "Look at the crew" : "Look at the pirates", onStart);
  task._OnTaskStart.OnStepStarted.Add(TutorialSequenceHelper::ZoomIn);
  task._TaskCamera = {.UseCameraTarget = true, ._GoTo = raft};
  return task;
}

Task Line(const char* key, int guide) {
  const SpeechAnchor corner = guide == Guides::CaptainBrine ? SpeechAnchor::UpperRight : SpeechAnchor::UpperLeft;
  return Doing(key, [=] { Lessons().Say(GuideLine(key, guide, corner), [] { Runner::Instance().StepCompleted(); }); });
}

void DressPirates() {
  constexpr std::array kSkins = {"CHAR_SKIN_PIRATE", "CHAR_SKIN_DIVER", "CHAR_SKIN_SHARK"};
  const auto pirates = BattleManager::Instance().TeamOf(kOpponentSide).Members();
  for (std::size_t i = 0; i < pirates.size(); ++i) pirates[i]->UpdateCharacterSkin(kSkins.at(i));
  Runner::ShowHideProfileInMatch(0.f);
  Runner::HealthbarState(false);
}

void FireWarningShot() {
  const Ref<SceneObject> raft = BattleManager::Instance().TeamOf(kPlayerSide).RaftPivot;
  Runner::ChangeFixedHitPosition(Build("WarningShotMark").Spawn({.position = raft->Position2D() + kWarningShotMark}));
  Runner::ReadyToShoot(kOpponentSide);
}

Task TryAgain() {
  Task task = Look(LeftRaft);
  task.CompleteOnShot = true;
  task._OnRevertStart.OnRevertStarted.Add([] {
    Lessons().Say(
        GuideLine("STORY_MISSED"), [] { Runner::ReadyToShoot(kPlayerSide); }, kPauseAfterMiss);
  });
  return task;
}

/// It leaves the player free to aim, because a drag too short to fire can pass the aim lesson.
Task ShotInFlight() {
  Task task = Doing("The shot must hit", {});
  task.MustHitOpponent = true;
  return task;
}

void ArmRocket() {
  Runner::ChangeFixedProjectile(BattleManager::FixedProjectileType::B_Rocket);
  Runner::PlayerFixedAim(true);
  BattleManager::Instance().SetDisableFriendlyFire(true);
  Runner::ChangeDestroyAllRaftPiecesAtHit(true);
  Runner::ChangeDestroyAllRaftCharactersAtHit(true);
  Runner::ReadyToShoot(kPlayerSide);
}

void EndFixedAim() {
  Runner::PlayerFixedAim(false);
  BattleManager::Instance().SetFireSequence(false);
}

std::vector<Task> Script() {
  return {
      Pause("Dress the pirates", 0.6f, DressPirates),
      Line("STORY_SIGHTED", Guides::Skipper),
      Look(RightRaft),
      Line("STORY_TAUNT", Guides::CaptainBrine),
      Doing("The warning shot", FireWarningShot),
      Pause("The splinters settle", 0.5f, [] { Runner::ChangeAttackState(false); }),
      Look(LeftRaft),
      Line("STORY_PROTEST", Guides::Shipwright),
      Pause("The player's turn", 0.2f, [] { Runner::ChangeTeamRound(kPlayerSide); }),
      Doing("The aim lesson", [] { Lessons().ShowTutorialDragPowerFocus(); }),
      TryAgain(),
      // This is `kTaskAfterAimLesson`.
      ShotInFlight(),
      Pause("The hit sinks in", 1.3f),
      Look(LeftRaft),
      Line("STORY_ROCKET", Guides::Shipwright),
      Doing("The rocket", ArmRocket),
      Look(RightRaft, EndFixedAim),
      Pause("The wreck", 1.4f),
      Line("STORY_ESCAPE", Guides::CaptainBrine),
      Doing("Victory", [] { Runner::ReadyToShoot(kPlayerSide); }),
      Doing("The end", {}),
  };
}

}  // namespace

Builder Tutor() {
  const TemplateList& templates = *GameManager::Instance().Templates;
  const Builder root = Build("Tutorial").With<TutorialSequenceHelper>();
  const auto lessons = root.Get<TutorialSequenceHelper>();
  const Builder hands = Kit::Box("Hands", Centre(kHandStart.x, kHandStart.y))
                            .Children({templates.TutorialAimDragAnim.Make().Hidden().Into(lessons->AimPowerAnim),
                                       templates.TutorialAngleDragAnim.Make().Hidden().Into(lessons->AimAngleAnim)});
  return root
      .Child(Kit::ScreenCanvas("AimHints", CanvasOrders::PopUps - 1)
                 .Child(Kit::Box("View").With<SizedAsWorld>().Child(hands)))
      .With<Runner>([&](Runner& runner) {
        runner._TutorialTask = Script();
        runner.TutorialSeqHelper = lessons;
        runner.TidyTasks();
      });
}

}  // namespace driftshot
