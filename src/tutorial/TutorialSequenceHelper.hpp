#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "tutorial/overlay/MessageTeachingFocus.hpp"

namespace driftshot {

struct TutorialData;
struct TutorialSpeechData;

/// The lessons that are given during a battle: aiming in the first, and all the rest in the second. Their listeners
/// and delays belong to this object, and so end with the match.
class TutorialSequenceHelper : public Component {
 public:
  // The first battle
  void ComicStorySequence(Action onEnd);
  /// A line that a tap dismisses.
  void Say(const TutorialSpeechData& line, Action onFinish, float delay = 0.f);
  /// The aim lesson, at length or in short as the player chooses.
  void ShowTutorialDragPowerFocus();
  void HideAimAnims();
  /// Answers a release that fired nothing: the guide says why, and the hand shows how.
  void OnAimRefused();
  /// Undoes the zoom that the last aim or shot left behind.
  static void ZoomIn();

  // The second
  /// Goes on to boosters and emojis.
  void ShowTutorialMoveCharacter();
  void ShowTutorialTeamAttackPt1();
  /// A team attack with rockets, which ends the match.
  void ShowTutorialTeamAttackPt2();
  void AfterFinishTeamAttackPt1();

  // Set by the scene
  /// The hands that show how to drag.
  Ref<SceneObject> AimPowerAnim;
  Ref<SceneObject> AimAngleAnim;
  Template m_FocusTemplate;

 private:
  using Handler = void (TutorialSequenceHelper::*)();

  // TutorialSequenceHelper.cpp
  void OnStart() override;
  void Update() override;
  MessageTeachingFocus& OpenOverlay() const;
  void Listen(std::string_view notice, Handler handler);
  void StopListening(std::string_view notice, Handler handler);
  void ShowTutorialPowerAngleSimple();
  void ShowTutorialPowerAngleDetailed();
  TutorialData PowerStep();
  TutorialData AngleStep();
  void ShowPowerAnim();
  void ShowAngleAnim();

  // SecondMatchLessons.cpp
  void ContinueShowWalkPositions();
  void ContinueMoveCharacterSeq();
  void ContinueToBoosterSelectSeq();
  void ContinueToEmojiPt1Seq();
  void ContinueToEmojiPt2Seq();
  void ShowTutorialTeamAttackPt3();
  void DelayedRoundIncrease();
  void EndTeamAttackTutorialSeq();

  /// The overlay of the aim lesson, while it teaches.
  Ref<MessageTeachingFocus> m_AimLesson;
  bool m_FinishedTeamAttackPt1 = false;
  /// How long a pupil has been free to aim without touching the screen.
  float m_IdleSeconds = 0.f;
};

}  // namespace driftshot
