#pragma once

#include <string_view>

#include "engine/render/Gradient.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;

/// The turn clock. It tells the match when a side has run out of time.
class TurnTimerUI : public Component {
 public:
  /// Its object's scale, which it pulses up from when time is short.
  static constexpr float kRestingScale = 0.8f;

  /// The one that was made last.
  static Ref<TurnTimerUI> Instance();

  /// Starts a turn. The caption is the text of `key`, or `turn` if there is no key. A pause stays in force.
  void StartCounter(std::string_view turn, std::string_view key);
  void StopCounter();
  void PauseRoundTimer(bool pause) { m_PauseRoundTimer = pause; }

  /// Shows that share of the ring.
  void FillImage(float value);
  void ShowClockAnimation(bool visible);

  float m_MaxTurnTime = 16.f;
  /// The seconds that are left.
  float m_Timer = 0.f;
  bool startTimer = false;
  bool m_PauseRoundTimer = false;

  // Set by the scene
  /// The ring. Its parent is the dial, which pops in and out.
  Ref<Image> CircleImage;
  Ref<Label> timerText;
  /// Says whose turn it is.
  Ref<Label> turnText;
  /// The ring's colour, by how much is left.
  Gradient gradient;
  /// The caption's colour when time is short.
  Color RedColor;
  bool m_UseImage = true;
  bool m_UseText = true;
  Event<> onStartTimer;
  Event<> onStopTimer;
  Event<> onTimerEnded;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void ShowTime();
  void ShowHurry();
  void RunOut();
};

}  // namespace driftshot
