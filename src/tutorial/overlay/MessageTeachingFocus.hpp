#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/ActionQueue.hpp"
#include "core/menus/InSight.hpp"
#include "core/menus/PopUp.hpp"
#include "engine/timing/Tween.hpp"
#include "tutorial/overlay/TutorialData.hpp"

namespace driftshot {

class Camera;
class CanvasGroup;
class Label;
class Mask;
class TutorialSpeech;

/// Whether a step ends by a tap anywhere on the screen, with nothing to press that says so.
bool WaitsForAnyTap(const TutorialData& step);

/// The corner for a speech of that extent on that screen: the one asked for, or the one above or below it if only
/// that one leaves the hole clear.
SpeechAnchor AnchorClearOf(const Rect& hole, SpeechAnchor anchor, Vec2 extent, const Rect& screen);

/// What a hole round that target may add to its width and height, at most `margins`, and no more than keeps it on the
/// screen without moving it off its target's middle.
Vec2 MarginsOnScreen(const Rect& target, float margins, const Rect& screen);

/// What a hole round that target may add to its width and height, at most `margins`, so that it shows nothing of its
/// neighbours, also when it swells by that factor as it breathes.
Vec2 MarginsClearOf(const Rect& target, Vec2 margins, std::span<const Rect> neighbours, float swell);

/// A side of a hole for its label, and how far the label moves from there.
struct LabelSpot {
  GameExtensions::AnchorPresets side{};
  Vec2 offset{0.f};
};

/// Where a label of that size goes beside a hole: out from under the finger (anchored where `finger` is, if there is
/// one) and in from the sides of the screen, on the first side of the hole, from the one preferred, where it stays on
/// the screen and covers none of what must stay in sight; or else where it covers least of it. All in one space.
LabelSpot LabelSpotClearOf(const Rect& hole, GameExtensions::AnchorPresets preferred, Vec2 size,
                           std::span<const Rect> kept, const Rect& screen, std::optional<Vec2> finger);

/// The overlay that every guided step is shown on: a backdrop, perhaps with a hole over one thing, and a guide who
/// speaks. It shows one step or a queue of them, and closes after the last.
///
/// A tap on the hole does not reach the control beneath, so a step does that control's work in its `OnFinish`.
class MessageTeachingFocus : public PopUp {
 public:
  using TutorialData = driftshot::TutorialData;
  using CompleteState = driftshot::CompleteState;
  using AnchorPresets = GameExtensions::AnchorPresets;

  /// Opens an overlay without a step, which meanwhile keeps the pointer from the screen.
  static MessageTeachingFocus& Open(const Template& overlay);
  void Show(Action onComplete) override { OnComplete = std::move(onComplete); }
  bool LetsThePlayerAim() const override { return true; }

  // Each of these fills one part of `tutorialData`.
  MessageTeachingFocus& AddSpeechData(std::string text, SpeechAnchor anchor, int avatar, int width);
  MessageTeachingFocus& AddFocusData(Ref<SceneObject> target, std::string label, int width, int height,
                                     AnchorPresets labelAnchor, FollowTypes follow, AnchorPresets finger, float margin,
                                     bool breath, HiglightType highlight);
  MessageTeachingFocus& AddTemplateData(Template extra, bool snapToFocus);
  MessageTeachingFocus& AddTransparency(float alpha, bool blocks, bool interactable, bool closeOnAnyClick);
  MessageTeachingFocus& AddButtonData(Action action1, Action action2, std::string text1, std::string text2,
                                      GameTools::BaseColorType colour1, GameTools::BaseColorType colour2);
  MessageTeachingFocus& AddButtonData(const std::vector<DefaultButtonsType>& buttons);
  MessageTeachingFocus& AddOnStart(Action onStart);
  MessageTeachingFocus& AddOnFinish(std::function<void(CompleteState)> onFinish);
  MessageTeachingFocus& AddDelay(float seconds);
  MessageTeachingFocus& AddEventListener(std::string_view name);
  void ResetData() { tutorialData = {}; }

  /// Makes a step the active one. It is shown after its delay, and never within this call.
  void SetData(TutorialData step);
  /// Also clears `tutorialData`.
  void SetDataAddToQueue(TutorialData step);
  void EnqueueAction(Action action) { m_MainQueue.Push(std::move(action)); }
  void DequeueNext() { m_MainQueue.RunNext(); }
  void ShowPopUpQueue() { DequeueNext(); }
  /// Submits `tutorialData`.
  void ShowPopUp(bool queue) { queue ? SetDataAddToQueue(tutorialData) : SetData(tutorialData); }
  /// Queues the steps, and begins with the first.
  void ShowSteps(std::initializer_list<TutorialData> steps);

  /// Ends the step on screen. Each step ends once, and not before it is shown.
  void OnCompleteAction();
  /// Has the guide say another line in the step on screen, if one is. Says whether it does.
  bool Reword(const TutorialSpeechData& line);

  /// What the guide must leave in sight: in a match, the arrow over the member on turn, whose turn it is and the lines
  /// of special shots. A guide that would hide any of it goes to the other corner of its side, or else narrows its
  /// bubble; and so it does again when more of it comes into view.
  InSight KeepInSight;
  /// What the hole's label must leave in sight, in the world: all of that, and the way of a hint's drag.
  std::vector<Rect> LabelMustClear() const;

  /// The step that is being put together.
  TutorialData tutorialData;
  TutorialData ActiveTutorialData;

  // Set by the template
  Ref<CanvasGroup> RayCastBlockerGroup;
  /// The backdrop of a step without a hole.
  Ref<Button> OverlayButton;
  Ref<CanvasGroup> OverlayButtonGroup;
  /// Lies on the target, and holds the hole with all that belongs to it.
  Ref<RectTransform> focusRectContainer;
  Ref<CanvasGroup> FocusrRectContainerGroup;
  Ref<RectTransform> focusRect;
  /// The backdrop round the hole, and the button in it.
  Ref<CanvasGroup> FocusCutoutGroup;
  Ref<Mask> CutOutMask;
  Ref<Button> PositiveButton;
  Ref<CanvasGroup> Glow;
  Ref<RectTransform> MessageRect;
  Ref<CanvasGroup> MessageGroup;
  Ref<Label> MessageTextUI;
  Ref<RectTransform> FingerPointer;
  Ref<TutorialSpeech> tutorialSpeechScript;

 private:
  // MessageTeachingFocus.cpp
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override { StopListeningToEvent(); }
  void LateUpdate() override;
  void Setup();
  void TransparencySetup();
  void EventSetup();
  void StopListeningToEvent();
  void TutorialSpeechSetup();
  void LeaveInSight(TutorialSpeechData& speech);
  void TemplateDataSetup();
  void Skip();

  // MessageTeachingFocusHole.cpp
  void FocusSetup();
  void SetUpFocusTextAligment(AnchorPresets preset);
  void SetUpFingerAligment(AnchorPresets preset);
  /// The preset, or the one across the hole if something of that size would be off the screen there.
  AnchorPresets WithRoomFor(AnchorPresets preset, Vec2 size) const;
  /// Sets the label beside the hole, as `LabelSpotClearOf` chooses, once the step's extras are there.
  void PlaceLabel();
  /// Where the hole will be once it has grown, in the overlay's space.
  Rect OpenHole() const;
  void AnimateFocus();
  void OnHoleOpened();
  void ShowInternalMessage();
  void MoveToTarget();
  void FollowTarget();

  Action OnComplete;
  ActionQueue m_MainQueue;
  Ref<SceneObject> temp_Template;
  Ref<Camera> mainCamera;
  RoutineHandle m_PendingSetup;
  Tween m_BackdropFade;
  /// The active step has been set up, and has not ended.
  bool m_IsShown = false;
  bool m_ClosesOnTouch = false;
  /// The pointer has gone down since the step was shown, so that one long press cannot end two steps.
  bool m_WasTouched = false;
  Vec2 m_SizeAtSetup{0.f};
  /// How many of the things that must stay in sight were shown when the guide last made room for them, or fewer if
  /// some have gone since.
  std::size_t m_ShownInSight = 0;
  /// What the hole adds to its target's size.
  Vec2 m_Margins{0.f};
};

}  // namespace driftshot
