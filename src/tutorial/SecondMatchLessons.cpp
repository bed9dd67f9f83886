// The lessons of the second match: moving, boosters, emojis and the team attack.
#include "tutorial/TutorialSequenceHelper.hpp"

#include "battle/MainCameraController.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/UiManager.hpp"
#include "crew/CrewMember.hpp"
#include "engine/ui/Button.hpp"
#include "tutorial/MainTutorialManager.hpp"
#include "tutorial/overlay/Backdrops.hpp"
#include "tutorial/overlay/MessageTeachingFocus.hpp"

namespace driftshot {
namespace {

using Self = TutorialSequenceHelper;
using Runner = MainTutorialManager;

// In real seconds.
constexpr float kPauseBeforeBoosters = 0.5f;
// Counted from the booster's shot to the emoji lesson; the battle and the round timer stay paused
// meanwhile.
constexpr float kRocketFlight = 2.5f;
// Keeps the step back while the panel that was just opened brings up the button under the hole.
constexpr float kEmojiPanelOpening = 0.3f;
constexpr float kLastVolley = 5.f;

/// The side of the hole over something in the world.
constexpr int kWorldTargetSize = 150;
constexpr float kLightShade = 0.4f;
constexpr int kRocketButton = 2;

BattleManager& Battle() { return BattleManager::Instance(); }
// Stops the round timer alone. The battle itself is held by PauseBattleProcess, so a lesson that
// stops both has to release both.
void PauseClock(bool paused) { UiManager::Instance().InGameMenu->PauseRoundTimer(paused); }

TutorialFocusData FocusOn(Ref<SceneObject> target, std::string label, FollowTypes follow = FollowTypes::None) {
  return {.targetTrans = target,
          .Breath = true,
          .MessageText = std::move(label),
          .FollowType = follow,
          .CustomWidth = kWorldTargetSize,
          .CustomHeight = kWorldTargetSize};
}

// The button is looked up while the step list is being built, before the first step's OnStart
// runs.
TutorialFocusData TeamAttackFocus(FollowTypes follow) {
  return {.targetTrans = TeamAttackAbility::Instance().GetTeamAttackButton()->Object(),
          .Margins = 0.f,
          .highlightType = HiglightType::WhiteBright,
          .MessageText = LocaleManager::GetLocaString("STORY_INGAME_TEAMATK_6"),
          .childAligment = GameExtensions::AnchorPresets::MiddleRight,
          .FollowType = follow};
}

// Shared by the booster lesson and the second part of the team attack. The booster is selected by
// onFinish, and onStart may be empty.
TutorialData PickBoosterStep(Action onStart, Action onFinish) {
  return {.speechData = GuideLine("STORY_BOOSTER_USE_2"),
          .focusData = FocusOn(BattleControls().GetFirstBoosterButtonRect()->Object(),
                               LocaleManager::GetLocaString("STORY_BOOSTER_USE_4")),
          .OnStart = std::move(onStart),
          .OnFinish = Then(std::move(onFinish))};
}

// The two holds are lifted apart from each other: in the booster lesson the shooting lock goes at
// the third step, while the attack state comes back at the end of the emoji lesson.
void HoldFire() {
  Runner::ChangeAttackState(false);
  Runner::LockedShootingState(true);
}

/// Holds the match, and shows the controls with a full team attack.
void OfferTeamAttack() {
  Runner::ShowHideProfileInMatch(1.f);
  Battle().PauseBattleProcess(true);
  BattleControls().UpdateSpecialAttackBar(true, false);
  Runner::BottomButtonsCanvasState(true);
}

// Lifts the battle pause and the shooting lock that the offer and its steps have set. The round
// timer is left alone.
void LetWholeCrewFire() {
  Runner::ChangeControllerAllCrew(true);
  Runner::LockedShootingState(false);
  Runner::ShowHideProfileInMatch(1.f);
  Battle().PauseBattleProcess(false);
}

}  // namespace

// Moving

void TutorialSequenceHelper::ShowTutorialMoveCharacter() {
  // Comes before the early return, so that the timer also stands still when the moving lesson is
  // skipped. It runs again at the end of the emoji lesson.
  PauseClock(true);
  const auto crew = Battle().GetCrewMembers(kPlayerSide);
  if (crew.empty() || !Battle().State()._TeamBuild->HasFreeSwapPositions(kPlayerSide))
    return ContinueToBoosterSelectSeq();

  // The last of the crew, whom the opponent has just shot at, unless that shot was too good.
  const Ref<CrewMember> pupil = crew.back();
  const Action select = [this, pupil] {
    // Time passes before the tap, so the pupil is tested again; if he is gone or dead, the lesson
    // goes on without selecting him.
    if (pupil && !pupil->IsDead()) Battle().SelectPlayer(pupil);
    ContinueShowWalkPositions();
  };
  OpenOverlay().ShowSteps({
      {.speechData = GuideLine("STORY_MOVE_0"),
       .tutorialTransparencyData = Backdrops::TapToContinue,
       .OnStart = [] { Runner::ShowHideProfileInMatch(0.f); }},
      {.speechData = GuideLine("STORY_MOVE_2"),
       .focusData = FocusOn(pupil->Object(), TapHereText()),
       .OnFinish = Then(select)},
  });
}

void TutorialSequenceHelper::ContinueShowWalkPositions() {
  const Action showCells = [this] {
    BattleControls().ShowSwapPositions();
    ContinueMoveCharacterSeq();
  };
  OpenOverlay().SetData({.speechData = GuideLine("STORY_MOVE_1"),
                         .focusData = FocusOn(BattleControls().GetWalkButton()->Object(), {}),
                         .OnFinish = Then(showCells)});
}

void TutorialSequenceHelper::ContinueMoveCharacterSeq() {
  const auto& markers = Battle().State()._TeamBuild->GetSwapPositionObjects();
  if (markers.empty()) return ContinueToBoosterSelectSeq();

  // Holds its own reference to the marker, because the list belongs to the team build and the tap
  // comes later.
  const Action walk = [this, marker = markers.front()] {
    // Without a marker or a living walker there would be no walk, and the notice that leads on
    // would not come.
    if (!marker || Battle().IsDead(kPlayerSide, Battle().State().TeamPlayerIndex[kPlayerSide]))
      return ContinueToBoosterSelectSeq();
    // Listening starts before the walk, so that a notice raised straight away is not missed.
    Listen(Notices::WaitToFinishWalk, &Self::ContinueToBoosterSelectSeq);
    Battle().State()._TeamBuild->CallCrewMemberChangePosition(marker);
  };
  OpenOverlay().SetData({.speechData = GuideLine("STORY_MOVE_3"),
                         .focusData = FocusOn(markers.front(), TapHereText()),
                         .OnFinish = Then(walk)});
}

// Boosters

void TutorialSequenceHelper::ContinueToBoosterSelectSeq() {
  // The overlay opens at once and shows its first step later, so that the pause gives no chance to play.
  StopListening(Notices::WaitToFinishWalk, &Self::ContinueToBoosterSelectSeq);
  // Needed here as well as in the first two steps, whose OnStart comes later. The third step lifts
  // the lock for the booster's shot.
  HoldFire();

  const Action select = [] {
    BattleControls().SelectBooster();
    Runner::PlayerFixedAim(true);
    Battle().SetDisableFriendlyFire(true);
  };
  // Runs on the notice of the shot and not on a tap, since the third step waits for an Event. Both
  // pauses last until the end of the emoji lesson.
  const Action onFired = [this] {
    GameManager::Instance().SaveRaftUserData();
    Battle().PauseBattleProcess(true);
    PauseClock(true);
    Battle().SetWaitState(BattleManager::WaitState::None);
    CallAfterRealSeconds(this, kRocketFlight, [this] { ContinueToEmojiPt1Seq(); });
  };
  OpenOverlay().ShowSteps({
      {.speechData = GuideLine("STORY_BOOSTER_USE_1"),
       .tutorialTransparencyData = Backdrops::TapToContinue,
       .OnStart = HoldFire,
       .Delay = kPauseBeforeBoosters},
      PickBoosterStep(HoldFire, select),
      {.speechData = GuideLine("STORY_BOOSTER_USE_3"),
       .tutorialTransparencyData = Backdrops::PassThrough,
       .Event = std::string(Notices::SucceedShootWithBooster),
       .OnStart = [] { Runner::LockedShootingState(false); },
       .OnFinish = Then(onFired)},
  });
}

// Emojis

void TutorialSequenceHelper::ContinueToEmojiPt1Seq() {
  const Action start = [] {
    Runner::PlayerFixedAim(false);
    PauseClock(true);
  };
  const Action openPanel = [this] {
    BattleControls().ShowEmojiPanel(true);
    ContinueToEmojiPt2Seq();
  };
  OpenOverlay().SetData(
      {.speechData = GuideLine("STORY_EMOJI_0"),
       .focusData = FocusOn(BattleControls().GetEmojiParentRect()->Object(), TapHereText(), FollowTypes::Position),
       .OnStart = start,
       .OnFinish = Then(openPanel)});
}

void TutorialSequenceHelper::ContinueToEmojiPt2Seq() {
  // Gives the match back: the profiles hidden by the moving lesson, the attack state taken by
  // HoldFire, and the timer and battle paused after the booster's shot.
  const Action playOn = [] {
    Runner::ShowHideProfileInMatch(1.f);
    Runner::ChangeAttackState(true);
    BattleControls().SetupEmojiController(0);
    PauseClock(false);
    Battle().PauseBattleProcess(false);
    BattleControls().ShowEmojiPanel(false);
    Battle().SetFireSequence(false);
  };
  OpenOverlay().SetData({.speechData = GuideLine("STORY_EMOJI_0"),
                         .focusData = FocusOn(BattleControls().GetFirstEmojiButton()->Object(),
                                              LocaleManager::GetLocaString("STORY_EMOJI_1"), FollowTypes::Position),
                         .OnFinish = Then(playOn),
                         .Delay = kEmojiPanelOpening});
}

// The team attack

void TutorialSequenceHelper::ShowTutorialTeamAttackPt1() {
  const Action offer = [] {
    BattleControls().ShowAllBoosterButton(false);
    // It stays paused for the rest of the match: a time-out would turn the last lesson's wrecking on the player.
    PauseClock(true);
    OfferTeamAttack();
  };
  const Action use = [] {
    // A flick could else fire before the last step has had the chance to end.
    Runner::LockedShootingState(true);
    BattleControls().SelectWeapon();
    TeamAttackAbility::Instance().UseTeamAttack(false);
  };
  // Runs with the touch that also begins the aim, so the lock set at the end of the step before
  // has to be gone at this point.
  const Action fire = [this] {
    LetWholeCrewFire();
    Listen(Notices::OnShotFired, &Self::AfterFinishTeamAttackPt1);
  };
  OpenOverlay().ShowSteps({
      {.speechData = GuideLine("STORY_INGAME_TEAMATK_0"),
       .tutorialTransparencyData = Backdrops::TapAnywhere(kLightShade),
       .OnStart = offer},
      {.speechData = GuideLine("STORY_INGAME_TEAMATK_1"),
       .focusData = TeamAttackFocus(FollowTypes::Position),
       .OnFinish = Then(use)},
      {.speechData = GuideLine("STORY_INGAME_TEAMATK_2"),
       .tutorialTransparencyData = Backdrops::BeginsTheAim,
       .OnStart = [] { Battle().SetFireSequence(false); },
       .OnFinish = Then(fire)},
  });
}

void TutorialSequenceHelper::AfterFinishTeamAttackPt1() {
  // A whole crew's volley may raise the notice several times. With three in a row, the first turns
  // the flag from false to true and ends the fire sequence, and the other two find it true and do
  // nothing.
  if (!std::exchange(m_FinishedTeamAttackPt1, true)) Battle().SetFireSequence(false);
}

void TutorialSequenceHelper::ShowTutorialTeamAttackPt2() {
  const Action offer = [] {
    BattleControls().ShowBoosterButtonAtIndex(true, kRocketButton);
    HoldFire();
    OfferTeamAttack();
  };
  const Action select = [this] {
    BattleControls().SelectBooster();
    // Reset before the third part opens, whose OnStart calls AfterFinishTeamAttackPt1 once more.
    // That sets the flag again, so a listener left from the first part does nothing on the last
    // volley.
    m_FinishedTeamAttackPt1 = false;
    ShowTutorialTeamAttackPt3();
  };
  OpenOverlay().ShowSteps({
      {.speechData = GuideLine("STORY_INGAME_TEAMATK_3"),
       .tutorialTransparencyData = Backdrops::TapAnywhere(0.f),
       .OnStart = offer},
      {.speechData = GuideLine("STORY_INGAME_TEAMATK_4"), .tutorialTransparencyData = Backdrops::TapAnywhere(0.f)},
      PickBoosterStep({}, select),
  });
}

void TutorialSequenceHelper::ShowTutorialTeamAttackPt3() {
  const Action start = [this] {
    Runner::ChangeAttackState(false);
    AfterFinishTeamAttackPt1();
  };
  // The fixed aim and the two destroy switches shape the volley; the win itself comes from
  // EndTeamAttackTutorialSeq and does not depend on what was hit.
  const Action armVolley = [this] {
    TeamAttackAbility::Instance().UseTeamAttack(false);
    LetWholeCrewFire();
    Runner::PlayerFixedAim(true);
    Runner::ChangeDestroyAllRaftPiecesAtHit(true);
    Runner::ChangeDestroyAllRaftCharactersAtHit(true);
    Runner::ChangeAttackState(true);
    Listen(Notices::OnShotFired, &Self::DelayedRoundIncrease);
  };
  OpenOverlay().SetData({.speechData = GuideLine("STORY_INGAME_TEAMATK_5"),
                         .focusData = TeamAttackFocus(FollowTypes::None),
                         .OnStart = start,
                         .OnFinish = Then(armVolley)});
}

void TutorialSequenceHelper::DelayedRoundIncrease() {
  // A volley can raise the notice more than once, and each further one would plan another ending.
  StopListening(Notices::OnShotFired, &Self::DelayedRoundIncrease);
  Battle().PauseBattleProcess(true);
  CallAfterRealSeconds(this, kLastVolley, [this] { EndTeamAttackTutorialSeq(); });
}

// Reached five real seconds after the first shot of the volley, with the battle still paused. The
// win has to wait for the guide's line, which is why WinSequence sits in the callback of Say.
void TutorialSequenceHelper::EndTeamAttackTutorialSeq() {
  Runner::ShowHideProfileInMatch(0.f);
  Runner::PlayVictoryAnimation(kPlayerSide);
  MainCameraController::Instance().SetTargetTutorial(Battle().TeamOf(kPlayerSide).RaftPivot);
  // The cards made room for the guide only: without them the match would end on bars that name nobody.
  Say(GuideLine("STORY_INGAME_TEAMATK_7"), [] {
    Runner::ShowHideProfileInMatch(1.f);
    Battle().WinSequence();
  });
}

}  // namespace driftshot
