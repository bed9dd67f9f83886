/*
 * Runs a list of tutorial tasks on one canvas, one task at a time. ShowTask resets the buttons and
 * dots and starts Reveal, which types out the message and only then shows that task's buttons and
 * dots. A task with CompleteOnClick waits for NextButton, while the others complete as soon as
 * their text is out.
 */
#include "tutorial/widgets/InGameTutorialCanvas.hpp"

#include "core/sound/SoundManager.hpp"
#include "effects/animators/TweenAnimators.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kSecondsPerCharacter = 0.01f;
constexpr float kDotStartScale = 0.5f;
constexpr float kButtonStartScale = 0.8f;
constexpr float kButtonGrowSeconds = 0.5f;

void PopUpDot(Ref<SceneObject> dot) {
  dot->SetActive(true);
  TweenScale(dot, 1.f, kFadeSeconds).From(kDotStartScale).Eased(Ease::OutBack);
}

}  // namespace

void InGameTutorialCanvas::OnCreate() { MainGroup->Set(0.f, false, false); }

void InGameTutorialCanvas::Fade(bool shown) {
  KillTweens(MainGroup);
  // Input is switched at once and only the alpha fades, from wherever a broken-off fade left it.
  MainGroup->Set(MainGroup->Alpha(), shown, shown);
  TweenAlpha(MainGroup, shown ? 1.f : 0.f, kFadeSeconds);
}

void InGameTutorialCanvas::ShowTask(int index) {
  const TutorialTask& task = Tasks.at(index);
  m_CurrentTask = index;
  m_CanMoveToNextTask = false;
  task.OnStartEvent.Invoke();
  MessageBubbleScale->PlayAnimation();
  Fade(true);
  if (task.Sound) SoundManager::Instance().PlayGivenSound(task.Sound);

  for (const Buttons& button : _Buttons) {
    // Removes just the listeners added under this canvas, as ShowButtons does.
    button._Button->onClick.RemoveAll(this);
    button._Button->Object().SetActive(false);
  }
  for (const Ref<SceneObject>& dot : ArrowDots) {
    dot->Parent()->SetActive(false);
    dot->SetActive(false);
  }
  // An earlier reveal still typing would go on writing to the same label.
  m_Reveal.Stop();
  m_Reveal = StartRoutine(Reveal(index));
}

void InGameTutorialCanvas::CloseTask() { Fade(false); }

void InGameTutorialCanvas::NextButton() {
  if (m_CanMoveToNextTask) Complete(Tasks[m_CurrentTask]);
}

Routine InGameTutorialCanvas::Reveal(int index) {
  TutorialTask& task = Tasks[index];
  MessageText->SetText(task.Message);
  MessageText->SetVisibleCharacters(0);
  // One character per 0.01 seconds, so 100 characters take at least a second.
  for (int shown = 1; shown <= MessageText->CharacterCount(); ++shown) {
    co_await Seconds(kSecondsPerCharacter);
    MessageText->SetVisibleCharacters(shown);
  }

  m_CanMoveToNextTask = task.CompleteOnClick;
  if (!task.CompleteOnClick) Complete(task);
  // Completing it may have shown the next task, whose buttons these are not.
  if (m_CurrentTask != index) co_return;
  ShowButtons(task);
  ShowDots(task.ArrowsSize);
}

void InGameTutorialCanvas::Complete(TutorialTask& task) {
  // Listeners run before the flag is set, so they still see the task as not complete.
  task.OnCompleteEvent.Invoke();
  task.IsComplete = true;
}

void InGameTutorialCanvas::ShowButtons(const TutorialTask& task) {
  for (std::size_t i = 0; i < task._TaskButtons.size(); ++i) {
    const auto& [button, label] = _Buttons.at(i);
    button->Object().SetActive(true);
    label->SetText(task._TaskButtons[i]._ButtonTitle);
    button->onClick.Add(this, [answer = task._TaskButtons[i].OnPressEvent] { answer.Invoke(); });
    TweenScale(button->Object(), 1.f, kButtonGrowSeconds).From(kButtonStartScale);
  }
}

// Only the first dot's parent is switched back on, so the dots need to share it. The count must
// not exceed the number of dots, or at throws.
void InGameTutorialCanvas::ShowDots(int count) {
  if (ArrowDots.empty() || count <= 0) return;
  PopUpDot(ArrowDots.front()->Parent());
  for (int i = 0; i < count; ++i) PopUpDot(ArrowDots.at(i));
}

}  // namespace driftshot
