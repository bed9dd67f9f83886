#pragma once

#include <string>
#include <vector>

#include "effects/EventList.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class AB_Scale_Tween;
class Button;
class CanvasGroup;
class Label;

/// A panel that types out one task's message at a time, and then offers that task's answers.
class InGameTutorialCanvas : public Component {
 public:
  struct TaskButtons {
    std::string _ButtonTitle;
    EventList OnPressEvent;
  };

  struct TutorialTask {
    AudioClip Sound;
    std::string Message;
    bool IsComplete = false;
    /// How many of the dots are shown.
    int ArrowsSize = 0;
    /// Otherwise it is complete as soon as it has been typed.
    bool CompleteOnClick = false;
    EventList OnStartEvent;
    EventList OnCompleteEvent;
    std::vector<TaskButtons> _TaskButtons;
  };

  struct Buttons {
    Ref<Button> _Button;
    Ref<Label> _ButtonText;
  };

  void ShowTask(int index);
  void CloseTask();
  void NextButton();

  // Set by the scene
  std::vector<TutorialTask> Tasks;
  std::vector<Buttons> _Buttons;
  /// They share a parent.
  std::vector<Ref<SceneObject>> ArrowDots;
  Ref<CanvasGroup> MainGroup;
  Ref<Label> MessageText;
  Ref<AB_Scale_Tween> MessageBubbleScale;

 private:
  void OnCreate() override;
  void Fade(bool shown);
  Routine Reveal(int index);
  void Complete(TutorialTask& task);
  void ShowButtons(const TutorialTask& task);
  void ShowDots(int count);

  int m_CurrentTask = 0;
  bool m_CanMoveToNextTask = false;
  RoutineHandle m_Reveal;
};

}  // namespace driftshot
