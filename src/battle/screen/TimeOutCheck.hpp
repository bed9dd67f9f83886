#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {

/// Notices a player who comes back to an undecided battle after too long in another window.
class TimeOutCheck : public Component {
 public:
  void InitTimeOut(float timeLimitInSeconds, Action callback);

 private:
  void OnFocus(bool focused) override;

  float timeoutLimit = 5.f;
  Action OnTimeOutAction;
  DateTime pauseDateTime = WallClock::Now();
};

}  // namespace driftshot
