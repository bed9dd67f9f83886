#pragma once

#include <string>
#include <vector>

#include "effects/Configured.hpp"
#include "effects/EventList.hpp"

namespace driftshot {

/// Some calls, and the seconds to wait after them.
struct ActionItem {
  EventList Action;
  float Delay = 0.f;
};

struct Tool_ActionSequenceSettings {
  enum class PlayType { FIRST_FRAME, EVENT, WHEN_ENABLED };

  std::vector<ActionItem> actionItems;
  PlayType activationType = PlayType::EVENT;
  /// Only a sequence that is given an id can be stopped.
  std::string TweenID;
};

/// Makes calls in a timed order.
class Tool_ActionSequence : public Configured<Tool_ActionSequenceSettings> {
 public:
  using Configured::Configured;

  /// Starts a run, alongside any that is under way.
  void PlaySequence();
  void StopSequence();

 private:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace driftshot
