#include "tutorial/TutorialSequenceHelper.hpp"

#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/widgets/SpecialShotPooling.hpp"
#include "battle/screen/widgets/TurnTimerUI.hpp"
#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/aiming/AimReadouts.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tutorial/MainTutorialManager.hpp"
#include "tutorial/comic/MessageComicStory.hpp"
#include "tutorial/overlay/Backdrops.hpp"
#include "tutorial/overlay/MessageTeachingFocus.hpp"

namespace driftshot {
namespace {

using Self = TutorialSequenceHelper;
using Runner = MainTutorialManager;

constexpr float kSecondsBeforeReminder = 1.5f;

bool IsPupilFreeToAim() {
  if (!Career::IsInTraining()) return false;
  const BattleManager& battle = BattleManager::Instance();
  if (!battle.State().AttackState || !battle.IsPlayersTurn() || battle.State().WindownUI_IsOpen) return false;
  return battle.ActiveMember() && battle.ActiveMember()->canControll;
}

}  // namespace

void TutorialSequenceHelper::OnStart() {
  if (!m_FocusTemplate) m_FocusTemplate = GameManager::Instance().Templates->MessageTeacheingFocus;
}

// Not every release that fires nothing is a failed one, and not every shot of a lesson is asked for in words. So
// whenever the match waits for a drag that does not come, the hand shows it again.
void TutorialSequenceHelper::Update() {
  if (IsPupilFreeToAim() && !Input::PointerHeld()) {
    m_IdleSeconds += Time::Delta();
    // How hard a drag shoots depends on the zoom, and the hand's is right for the nearest.
    if (!Career::IsTutorialFinished()) ZoomIn();
    if (m_IdleSeconds >= kSecondsBeforeReminder && !AimPowerAnim->ActiveSelf()) ShowAngleAnim();
  } else if (std::exchange(m_IdleSeconds, 0.f) >= kSecondsBeforeReminder) {
    HideAimAnims();
  }
}

void TutorialSequenceHelper::ZoomIn() {
  MainCameraController& camera = MainCameraController::Instance();
  camera.SetZoomManual(camera._CameraSettings.MinZoomSize);
}

MessageTeachingFocus& TutorialSequenceHelper::OpenOverlay() const {
  MessageTeachingFocus& overlay = MessageTeachingFocus::Open(m_FocusTemplate);
  // The match goes on behind the back key's question, and a lesson that begins meanwhile must not cover it.
  overlay.Object().SetAsFirstSibling();
  // Whose turn it is stays in sight, and what the last shot did.
  overlay.KeepInSight
      .Keep([]() -> std::optional<Rect> {
        const std::optional<Rect> arrow = TurnArrowOnScreen();
        return arrow ? std::optional(BoundsOf(PixelsToWorld(), *arrow)) : std::nullopt;
      })
      .Keep([] {
        const Ref<TurnTimerUI> timer = TurnTimerUI::Instance();
        return timer ? ShownArea(timer->turnText->Object()) : std::nullopt;
      })
      .Keep([] {
        const Ref<SpecialShotPooling> lines = BattleTopBar().GetSpecialShotPooler();
        return lines ? lines->ShownBounds() : std::nullopt;
      });
  return overlay;
}

void TutorialSequenceHelper::Listen(std::string_view notice, Handler handler) {
  GameManager::Instance().Eventmanager->StartListening(notice, {this, handler});
}

void TutorialSequenceHelper::StopListening(std::string_view notice, Handler handler) {
  GameManager::Instance().Eventmanager->StopListening(notice, {this, handler});
}

void TutorialSequenceHelper::ComicStorySequence(Action onEnd) {
  MessageComicStory::Open().SetData(0, true, std::move(onEnd));
}

void TutorialSequenceHelper::Say(const TutorialSpeechData& line, Action onFinish, float delay) {
  OpenOverlay().SetData({.speechData = line,
                         .tutorialTransparencyData = Backdrops::TapToContinue,
                         .OnFinish = Then(std::move(onFinish)),
                         .Delay = delay});
}

// The aim lesson

void TutorialSequenceHelper::ShowPowerAnim() { AimPowerAnim->SetActive(true); }

void TutorialSequenceHelper::ShowAngleAnim() { AimAngleAnim->SetActive(true); }

void TutorialSequenceHelper::HideAimAnims() {
  AimPowerAnim->SetActive(false);
  AimAngleAnim->SetActive(false);
}

void TutorialSequenceHelper::ShowTutorialDragPowerFocus() {
  Listen(Notices::HideAimAnims, &Self::HideAimAnims);
  MessageTeachingFocus& overlay = OpenOverlay();
  TutorialSpeechData line = GuideLine("STORY_AIM_0", Guides::CaptainBrine);
  // The match's bar is not in yet, and below its room the buttons would hang over the crew's heads.
  line.belowTopBar = false;
  overlay.tutorialData = {.speechData = line, .tutorialTransparencyData = Backdrops::TapToContinue};
  overlay.AddButtonData({DefaultButtonsType::TellMeMore, DefaultButtonsType::Skip})
      .AddOnFinish([this](CompleteState state) {
        state == CompleteState::Skipped ? ShowTutorialPowerAngleSimple() : ShowTutorialPowerAngleDetailed();
      })
      .ShowPopUp(false);
}

void TutorialSequenceHelper::ShowTutorialPowerAngleSimple() {
  TutorialData step = AngleStep();
  step.OnStart = [this, startChecking = step.OnStart] {
    ShowAngleAnim();
    // Else a drag that rises past the angle and sinks again would fire, with the lesson still waiting.
    Runner::LockedShootingState(true);
    startChecking();
  };
  m_AimLesson = OpenOverlay();
  m_AimLesson->SetData(step);
}

void TutorialSequenceHelper::ShowTutorialPowerAngleDetailed() {
  TutorialData angle = AngleStep();
  angle.speechData = GuideLine("STORY_AIM_2");
  m_AimLesson = OpenOverlay();
  m_AimLesson->ShowSteps({PowerStep(), angle});
}

void TutorialSequenceHelper::OnAimRefused() {
  const TutorialSpeechData missed = GuideLine("STORY_MISSED");
  if (!AimPowerAnim->ActiveSelf()) ShowAngleAnim();
  // The lesson's step stays, and only its words change, so that the player may try again straight away.
  if (m_AimLesson && m_AimLesson->Reword(missed)) return;
  // Past the lesson, the line is said as after a shot that missed.
  Runner::ChangeAttackState(false);
  Say(missed, [] { Runner::ReadyToShoot(kPlayerSide); });
}

TutorialData TutorialSequenceHelper::PowerStep() {
  const Action start = [this] {
    ShowPowerAnim();
    Runner::ReadyToShoot(kPlayerSide);
    Runner::Instance().StartCheckForPowerTask();
    Listen(Notices::FailedTutorialPowerTask, &Self::ShowPowerAnim);
  };
  const Action finish = [this] {
    AimPowerAnim->SetActive(false);
    StopListening(Notices::FailedTutorialPowerTask, &Self::ShowPowerAnim);
    // The next step begins a frame later, and a release in between would pass it unheard.
    Runner::ChangeAttackState(false);
  };
  return {.speechData = GuideLine("STORY_AIM_1"),
          .tutorialTransparencyData = Backdrops::PassThrough,
          .Event = std::string(Notices::SucceedTutorialPowerTask),
          .OnStart = start,
          .OnFinish = Then(finish)};
}

TutorialData TutorialSequenceHelper::AngleStep() {
  const Action start = [this] {
    Runner::ReadyToShoot(kPlayerSide);
    Runner::Instance().StartCheckForAngleTask();
    Listen(Notices::FailedTutorialAngleTask, &Self::ShowAngleAnim);
  };
  const Action finish = [this] {
    Runner::Instance().JumpTaskTo(Runner::kTaskAfterAimLesson);
    AimAngleAnim->SetActive(false);
    StopListening(Notices::FailedTutorialAngleTask, &Self::ShowAngleAnim);
    StopListening(Notices::HideAimAnims, &Self::HideAimAnims);
  };
  return {.tutorialTransparencyData = Backdrops::PassThrough,
          .Event = std::string(Notices::SucceedTutorialAngleTask),
          .OnStart = start,
          .OnFinish = Then(finish)};
}

}  // namespace driftshot
