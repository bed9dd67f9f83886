/*
 * Takes a guided step from its data to the screen and on to the next one. SetData makes a step
 * active and, after its delay, Setup builds the backdrop, the event listener, the hole, the speech
 * and the extras, in an order that lets later parts measure earlier ones. LateUpdate then keeps
 * hole and guide in place and watches for touches. Buttons, touches, the event and Skip all end
 * the step through OnCompleteAction, which runs the next queued step or the final callback.
 * m_IsShown guards that path, so competing triggers end a step once.
 */
#include "tutorial/overlay/MessageTeachingFocus.hpp"

#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/ui/UiTweens.hpp"
#include "tutorial/overlay/TutorialSpeech.hpp"

namespace driftshot {
namespace {

constexpr float kBackdropFadeSeconds = 0.4f;
/// The corners and the sides of the screen, read row by row.
constexpr int kGridSide = 3;
/// What a narrowed bubble leaves between itself and what must stay in sight.
constexpr float kSightGap = 16.f;

}  // namespace

MessageTeachingFocus& MessageTeachingFocus::Open(const Template& overlay) {
  return *PopUpManager::Instance().ShowSimple<MessageTeachingFocus>(overlay);
}

void MessageTeachingFocus::OnCreate() {
  ResetData();
  for (const auto group : {MessageGroup, FocusCutoutGroup, OverlayButtonGroup, RayCastBlockerGroup, Glow}) {
    group->SetAlpha(0.f);
  }
  CutOutMask->Object().SetActive(false);
  for (const auto button : {OverlayButton, PositiveButton}) OnPress(button, [this] { OnCompleteAction(); });
}

void MessageTeachingFocus::OnStart() { mainCamera = Camera::Main(); }

// Putting a step together

MessageTeachingFocus& MessageTeachingFocus::AddSpeechData(std::string text, SpeechAnchor anchor, int avatar,
                                                          int width) {
  tutorialData.speechData = {avatar, std::move(text), anchor, width};
  return *this;
}

MessageTeachingFocus& MessageTeachingFocus::AddFocusData(Ref<SceneObject> target, std::string label, int width,
                                                         int height, AnchorPresets labelAnchor, FollowTypes follow,
                                                         AnchorPresets finger, float margin, bool breath,
                                                         HiglightType highlight) {
  tutorialData.focusData = {target,      breath, margin, highlight, std::move(label),
                            labelAnchor, follow, width,  height,    finger};
  return *this;
}

MessageTeachingFocus& MessageTeachingFocus::AddTemplateData(Template extra, bool snapToFocus) {
  tutorialData.templateData = TutorialTemplateData{std::move(extra), snapToFocus};
  return *this;
}

MessageTeachingFocus& MessageTeachingFocus::AddTransparency(float alpha, bool blocks, bool interactable,
                                                            bool closeOnAnyClick) {
  tutorialData.tutorialTransparencyData = {alpha, blocks, interactable, closeOnAnyClick};
  return *this;
}

MessageTeachingFocus& MessageTeachingFocus::AddButtonData(Action action1, Action action2, std::string text1,
                                                          std::string text2, GameTools::BaseColorType colour1,
                                                          GameTools::BaseColorType colour2) {
  tutorialData.buttonData = {
      std::move(action1), std::move(action2), std::move(text1), std::move(text2), colour1, colour2};
  return *this;
}

// Replaces buttons set before. The first slot ends just this step, the second drops the queue as
// well. Even an empty list leaves button data behind, so the step no longer counts as one that
// waits for any tap.
MessageTeachingFocus& MessageTeachingFocus::AddButtonData(const std::vector<DefaultButtonsType>& buttons) {
  TutorialButtonData& data = tutorialData.buttonData.emplace();
  for (const DefaultButtonsType type : buttons) {
    if (type == DefaultButtonsType::TellMeMore) {
      data.Button1_Action = [this] { OnCompleteAction(); };
      data.Button1_Text = LocaleManager::GetLocaString("GENERAL_TELL_ME_MORE", "TELL ME MORE");
    } else if (type == DefaultButtonsType::Skip) {
      data.Button2_Action = [this] { Skip(); };
      data.Button2_Text = LocaleManager::GetLocaString("GENERAL_SKIP", "SKIP");
    }
  }
  return *this;
}

MessageTeachingFocus& MessageTeachingFocus::AddOnStart(Action onStart) {
  tutorialData.OnStart = std::move(onStart);
  return *this;
}

MessageTeachingFocus& MessageTeachingFocus::AddOnFinish(std::function<void(CompleteState)> onFinish) {
  tutorialData.OnFinish = std::move(onFinish);
  return *this;
}

MessageTeachingFocus& MessageTeachingFocus::AddDelay(float seconds) {
  tutorialData.Delay = seconds;
  return *this;
}

MessageTeachingFocus& MessageTeachingFocus::AddEventListener(std::string_view name) {
  tutorialData.Event = name;
  return *this;
}

// Showing it

SpeechAnchor AnchorClearOf(const Rect& hole, SpeechAnchor anchor, Vec2 extent, const Rect& screen) {
  // The bubble's rectangle in its own column and a given row, with row 0 at the top. On a screen
  // from 0 to 900, a speech 200 high has its bottom at 700, 350 or 0.
  const auto place = [&](int row) {
    const int column = static_cast<int>(anchor) % kGridSide;
    const float left = Lerp(screen.min.x, screen.max.x - extent.x, 0.5f * static_cast<float>(column));
    const float bottom = Lerp(screen.max.y - extent.y, screen.min.y, 0.5f * static_cast<float>(row));
    return Rect{{left, bottom}, {left + extent.x, bottom + extent.y}};
  };
  const int row = static_cast<int>(anchor) / kGridSide;
  const int across = kGridSide - 1 - row;
  // The middle row is its own mirror, so it stays, and so does a speech that would cover the hole
  // on both edges. Otherwise the column is kept: anchor 6 has row 2 and column 0, and becomes 0 *
  // 3 + 0 = 0.
  if (row == across || !place(row).Overlaps(hole) || place(across).Overlaps(hole)) return anchor;
  return static_cast<SpeechAnchor>(across * kGridSide + static_cast<int>(anchor) % kGridSide);
}

bool WaitsForAnyTap(const TutorialData& step) {
  // A step with a hole is ended there, and one with buttons by them. A touch that goes through to the game plays on.
  if (step.focusData || step.buttonData) return false;
  // A step without a backdrop of its own is judged by the same defaults that TransparencySetup
  // shows it with.
  const auto backdrop = step.tutorialTransparencyData.value_or(TutorialTransparencyData{});
  return backdrop.BlockRaycast && (backdrop.Interactable || backdrop.CloseOnAnyClick);
}

void MessageTeachingFocus::SetData(TutorialData step) {
  // This must come before the new step is stored, since it reads the event's name from the step
  // that is still active.
  StopListeningToEvent();
  // A step that is still waiting out its delay is dropped here, or its Setup would run on the new
  // step's data.
  m_PendingSetup.Stop();
  m_IsShown = false;
  // At home the key would close the very panel or window that the step points at.
  IgnoreBackKey();
  ActiveTutorialData = std::move(step);
  m_PendingSetup = CallAfterRealSeconds(this, ActiveTutorialData.Delay, [this] { Setup(); });
}

void MessageTeachingFocus::SetDataAddToQueue(TutorialData step) {
  // The queue holds its own copy of the step, so clearing the builder below leaves it whole.
  EnqueueAction([this, step = std::move(step)] { SetData(step); });
  ResetData();
}

void MessageTeachingFocus::ShowSteps(std::initializer_list<TutorialData> steps) {
  for (const TutorialData& step : steps) SetDataAddToQueue(step);
  DequeueNext();
}

void MessageTeachingFocus::Setup() {
  // The delay may run out while the overlay is already closing.
  if (IsClosing()) return;

  // With nothing left to point at, a tap anywhere must do.
  auto& focus = ActiveTutorialData.focusData;
  if (focus && !focus->targetTrans) focus.reset();

  m_IsShown = true;
  m_WasTouched = false;
  TransparencySetup();
  EventSetup();
  // The hole goes before the speech, which asks OpenHole for the place and margins that are set
  // here.
  FocusSetup();
  TutorialSpeechSetup();
  // The extras must exist before PlaceLabel runs, as a drag hint among them is something that the
  // label has to clear.
  TemplateDataSetup();
  RunIfSet(ActiveTutorialData.OnStart);
  // The start may hide or show what must be seen.
  PlaceLabel();
  if (ActiveTutorialData.speechData) LeaveInSight(*ActiveTutorialData.speechData);
}

void MessageTeachingFocus::TransparencySetup() {
  const auto backdrop = ActiveTutorialData.tutorialTransparencyData.value_or(TutorialTransparencyData{});
  const bool hasFocus = ActiveTutorialData.focusData.has_value();
  PositiveButton->Object().SetActive(hasFocus);
  OverlayButton->Object().SetActive(!hasFocus);
  CutOutMask->Object().SetActive(true);

  const Ref<CanvasGroup> group = hasFocus ? FocusCutoutGroup : OverlayButtonGroup;
  // The fade starts from the alpha that the group has now. Until it ends, the backdrop blocks
  // touches but cannot be pressed, even if the step will let them through.
  group->Set(group->Alpha(), false, true);
  m_ClosesOnTouch = false;
  // An earlier fade that ran to its end would give this step the last step's settings.
  m_BackdropFade.Kill();
  m_BackdropFade =
      TweenAlpha(group, backdrop.alpha, kBackdropFadeSeconds).OwnedBy(this).OnComplete([this, group, backdrop] {
        group->Set(backdrop.alpha, backdrop.Interactable, backdrop.BlockRaycast);
        // The step's own rules for touches take hold here, once the backdrop has reached its
        // alpha.
        RayCastBlockerGroup->SetBlocksRaycasts(backdrop.BlockRaycast);
        m_ClosesOnTouch = backdrop.CloseOnAnyClick;
      });
}

void MessageTeachingFocus::EventSetup() {
  if (ActiveTutorialData.Event.empty()) return;
  GameManager::Instance().Eventmanager->StartListening(ActiveTutorialData.Event,
                                                       {this, &MessageTeachingFocus::OnCompleteAction});
}

void MessageTeachingFocus::StopListeningToEvent() {
  // This also runs from OnDisable, when the manager may be gone, so it asks for an existing one
  // and does without if there is none.
  const Ref<GameManager> game = GameManager::Existing();
  if (ActiveTutorialData.Event.empty() || !game) return;
  game->Eventmanager->StopListening(ActiveTutorialData.Event, {this, &MessageTeachingFocus::OnCompleteAction});
}

void MessageTeachingFocus::TutorialSpeechSetup() {
  auto& speech = ActiveTutorialData.speechData;
  const auto& focus = ActiveTutorialData.focusData;
  tutorialSpeechScript->Object().SetActive(speech.has_value());
  if (!speech) return;
  // Even behind a dark backdrop the bar tells whose turn it is, and the guide would stand on it.
  tutorialSpeechScript->KeepBelowTopBar(speech->belowTopBar);
  tutorialSpeechScript->ShowContinueHint(WaitsForAnyTap(ActiveTutorialData));
  tutorialSpeechScript->SetData(*speech, ActiveTutorialData.buttonData);
  if (!focus) return;
  // The guide must not stand in front of what it points at.
  const Rect room = tutorialSpeechScript->Room(focusRectContainer->ParentRect()->LocalRect());
  // The hole counts at its full size, with margins, although its opening animation has only just
  // begun.
  const SpeechAnchor clear = AnchorClearOf(OpenHole(), speech->childAligment, tutorialSpeechScript->Extent(), room);
  if (clear == speech->childAligment) return;
  // The corner is kept in the active step, so that LeaveInSight starts from it later.
  speech->childAligment = clear;
  tutorialSpeechScript->SetData(*speech, ActiveTutorialData.buttonData);
}

// Tries the other corner of the same edge, then a narrower bubble in the chosen corner, and
// otherwise goes back to the line as it was. Each try is really shown and then measured, because
// the bounds come from the guide itself. The line passed in is changed to match what is shown.
void MessageTeachingFocus::LeaveInSight(TutorialSpeechData& speech) {
  const std::vector<Rect> seen = KeepInSight.Areas();
  // The count is stored before any early return, so LateUpdate does not ask again for the same
  // things.
  m_ShownInSight = seen.size();
  TutorialSpeech& guide = *tutorialSpeechScript;
  const auto hides = [&](const Rect& area) {
    return guide.BubbleBounds().Overlaps(area) || guide.AvatarBounds().Overlaps(area);
  };
  const auto hidesAny = [&] { return std::ranges::any_of(seen, hides); };
  if (!hidesAny()) return;

  const bool hasHole = ActiveTutorialData.focusData.has_value();
  // The hole is turned from the overlay's space into the world, where the guide's bounds and the
  // areas are compared.
  const Rect hole = BoundsOf(focusRectContainer->ParentRect()->Object().WorldMatrix(), OpenHole());
  // A new place must also leave the hole clear, or the guide would uncover one thing by hiding
  // another.
  const auto fits = [&] { return !hidesAny() && !(hasHole && hides(hole)); };
  const auto show = [&](const TutorialSpeechData& line) { guide.SetData(line, ActiveTutorialData.buttonData); };
  const TutorialSpeechData chosen = speech;
  const int column = static_cast<int>(chosen.childAligment) % kGridSide;
  // A guide in the middle of its edge has no corner to go to, nor one to narrow toward.
  if (column == 1) return;

  // Mirrors the column within its row: from column 0 this adds 2, from column 2 it takes 2 away,
  // so 6 becomes 8 and 8 becomes 6.
  speech.childAligment = static_cast<SpeechAnchor>(static_cast<int>(chosen.childAligment) + kGridSide - 1 - 2 * column);
  show(speech);
  if (fits()) return;

  // Narrowed toward its corner, the bubble wraps its words onto more lines.
  speech = chosen;
  // The chosen line is shown again first, since the measurements below must be of its bubble and
  // not of the one in the other corner.
  show(speech);
  const Rect bubble = guide.BubbleBounds();
  const float unitsPerWorld = static_cast<float>(chosen.Prefered_Width) / bubble.Width();
  float room = bubble.Width();
  for (const Rect& area : seen) {
    if (!hides(area)) continue;
    // The bubble keeps its outer edge, so its room ends at the near side of the closest area that
    // the guide hides.
    room = std::min(room, column == 0 ? area.min.x - bubble.min.x : bubble.max.x - area.max.x);
  }
  // Room is measured in the world, but the width is set in the speech's units. A preferred width
  // of 400 on a bubble 2 wide gives 200 units each, so a room of 1.5 leaves 300 - 16 = 284.
  const int width = static_cast<int>(room * unitsPerWorld - kSightGap);
  if (width >= TutorialSpeechData::kLeastWidth && width < chosen.Prefered_Width) {
    speech.Prefered_Width = width;
    show(speech);
    if (fits()) return;
  }
  // Nothing fits, so the line keeps its chosen corner and full width, even though it hides
  // something.
  speech = chosen;
  show(speech);
}

void MessageTeachingFocus::TemplateDataSetup() {
  const auto& extra = ActiveTutorialData.templateData;
  if (!extra) return;

  temp_Template = extra->template_.Instantiate({.parent = Object()});
  temp_Template->SetLocalPosition(Vec3(0.f));
  if (!extra->snapToFocus || !ActiveTutorialData.focusData) return;

  RectTransform& rectangle = *RequireRectangle(*temp_Template);
  rectangle.SetPivot(focusRectContainer->Pivot());
  // This is the target's own size, without the margins that the hole adds.
  rectangle.SetSize(focusRectContainer->Size());
  GameExtensions::CopyPosition(rectangle, *focusRectContainer);
}

// Ending it

void MessageTeachingFocus::LateUpdate() {
  if (!m_IsShown) return;
  FollowTarget();
  // What must be seen may come into view after the guide has taken its place, also again after it went away.
  auto& speech = ActiveTutorialData.speechData;
  const std::size_t shown = KeepInSight.ShownCount();
  if (speech && shown > m_ShownInSight) LeaveInSight(*speech);
  // The count falls with what goes away, so a return is noticed: after 2, 1 and 2 things shown,
  // the stored 1 makes the last 2 count as more.
  m_ShownInSight = std::min(m_ShownInSight, shown);
  m_WasTouched |= Input::PointerDown();
  // A finger that came down during the backdrop's fade and is still held ends the step when the
  // fade is over. One held since before the step does not.
  if (m_ClosesOnTouch && m_WasTouched && Input::PointerHeld()) OnCompleteAction();
}

void MessageTeachingFocus::OnCompleteAction() {
  // The flag is cleared before anything else runs, so a call from within the step's own callbacks
  // does nothing.
  if (!std::exchange(m_IsShown, false) || IsClosing()) return;
  if (temp_Template) temp_Template->Destroy();
  StopListeningToEvent();

  // Read before OnFinish, so what that callback does to the queue leaves this choice as it is.
  const bool isLast = m_MainQueue.Count() == 0;
  // The callback is copied, because it may make another step active and so replace the function
  // that is running.
  if (const auto finish = ActiveTutorialData.OnFinish) finish(ActiveTutorialData.completedState);
  isLast ? RunIfSet(OnComplete) : DequeueNext();
}

// The new line replaces the old one whole, with its anchor and width, so any earlier move of the
// guide is worked out afresh. The step's buttons, hole and callbacks stay.
bool MessageTeachingFocus::Reword(const TutorialSpeechData& line) {
  if (!m_IsShown || IsClosing()) return false;
  ActiveTutorialData.speechData = line;
  TutorialSpeechSetup();
  LeaveInSight(*ActiveTutorialData.speechData);
  return true;
}

void MessageTeachingFocus::Skip() {
  if (!m_IsShown) return;
  // With the queue emptied first, OnCompleteAction takes this step for the last: its OnFinish
  // hears that it was skipped, OnComplete follows, and the dropped steps are not told.
  m_MainQueue = {};
  ActiveTutorialData.completedState = CompleteState::Skipped;
  OnCompleteAction();
}

}  // namespace driftshot
