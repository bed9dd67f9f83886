/*
 * Builds a tween sequence that raises each item's list and then waits its delay, when enabled, on
 * start or on request.
 */
#include "effects/relays/Tool_ActionSequence.hpp"

#include "engine/timing/Tween.hpp"

namespace driftshot {

void Tool_ActionSequence::PlaySequence() {
  const Sequence sequence(this);
  // A run without a TweenID goes by Describe() instead, and is out of reach of StopSequence.
  sequence.Id(TweenID.empty() ? Describe() : TweenID);
  for (const ActionItem& item : actionItems) {
    sequence.AppendCallback([calls = item.Action] { calls.Invoke(); }).AppendInterval(item.Delay);
  }
}

void Tool_ActionSequence::StopSequence() {
  if (!TweenID.empty()) RewindTweens(TweenID);
}

void Tool_ActionSequence::OnEnable() {
  if (activationType == PlayType::WHEN_ENABLED) PlaySequence();
}

void Tool_ActionSequence::OnStart() {
  if (activationType == PlayType::FIRST_FRAME) PlaySequence();
}

}  // namespace driftshot
