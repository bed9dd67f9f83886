#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

enum class ProgressEffect {
  /// From pose A to pose B.
  Linear,
  /// Each run goes the other way.
  PingPong,
  /// Trails the progress of another `AB_Rotation`, for ever.
  TargetController,
};

/// Runs a progress from 0, which is pose A, to 1, which is pose B. Its settings hold:
/// - `Speed`: progress a second, multiplied by `SpeedCurve` at the present progress;
/// - `Loop` and `LoopDelay`: whether a run is followed by another, and how many seconds later;
/// - where they exist, `DestroyOnEnd` and `DestroyScriptOnEnd`: whether the object, or only the behaviour, goes at
///   the end of a linear run.
template <class Fields>
class ProgressAnimator : public Configured<Fields> {
 public:
  using Effect = ProgressEffect;
  using Configured<Fields>::Configured;

  /// Starts a run from its start pose, also in the middle of another.
  void PlayAnimation() {
    if (this->_Effect == Effect::PingPong && TurnsRoundOnPlay()) m_PingPongReverse = !m_PingPongReverse;
    m_AnimationController = RunsBackwards() ? 1.f : 0.f;
    ShowPose(m_AnimationController);
    m_IsPlaying = true;
  }

  bool IsPlaying() const { return m_IsPlaying; }

 protected:
  virtual void ShowPose(float progress) = 0;
  /// Whether a ping-pong changes direction with every play, the first included, or only when it loops.
  virtual bool TurnsRoundOnPlay() const { return true; }

  void OnStart() override {
    if (this->PlayOnStart) PlayAnimation();
  }

  void Update() override {
    if (!m_IsPlaying || this->_Effect == Effect::TargetController) return;
    const float pace = this->SpeedCurve.Evaluate(m_AnimationController) + kSlowestPace;
    m_AnimationController += this->Speed * Time::Delta() * (RunsBackwards() ? -pace : pace);
    ShowPose(m_AnimationController);
    if (RunsBackwards() ? m_AnimationController <= 0.f : m_AnimationController >= 1.f) EndRun();
  }

  float m_AnimationController = 0.f;

 private:
  /// Keeps a run moving where its curve is 0.
  static constexpr float kSlowestPace = 0.01f;

  bool RunsBackwards() const { return this->_Effect == Effect::PingPong && m_PingPongReverse; }

  void EndRun() {
    m_IsPlaying = false;
    if (this->Loop) {
      if (this->_Effect == Effect::PingPong && !TurnsRoundOnPlay()) m_PingPongReverse = !m_PingPongReverse;
      this->After(this->LoopDelay, [this] { PlayAnimation(); });
    }
    if constexpr (requires { Fields::DestroyOnEnd; }) {
      if (this->_Effect != Effect::Linear) return;
      if (this->DestroyOnEnd) this->Object().Destroy();
      if (this->DestroyScriptOnEnd) this->Remove();
    }
  }

  bool m_IsPlaying = false;
  bool m_PingPongReverse = false;
};

}  // namespace driftshot
