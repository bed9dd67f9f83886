/*
 * Counts a turn down and shows the time as digits, a ring and a caption. `StartCounter` refills
 * the clock and `Update` drains it, unless it is stopped or paused. It ends either through
 * `StopCounter`, which raises `onStopTimer`, or through `RunOut`, which raises `onTimerEnded` and
 * tells the match.
 */
#include "battle/screen/widgets/TurnTimerUI.hpp"

#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kHurrySeconds = 6.f;
constexpr float kPulseDepth = 0.1f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDialDelay = 0.4f;

}  // namespace

Ref<TurnTimerUI> TurnTimerUI::Instance() { return StoredInstance<TurnTimerUI>(); }

void TurnTimerUI::OnCreate() { StoredInstance<TurnTimerUI>() = this; }

void TurnTimerUI::OnDisable() { KillTweens(this); }

void TurnTimerUI::StartCounter(std::string_view turn, std::string_view key) {
  m_Timer = m_MaxTurnTime;
  ShowTime();
  if (m_UseImage) ShowClockAnimation(true);
  if (m_UseText) turnText->SetColor(kWhite);

  if (key.empty()) {
    turnText->SetText(turn);
  } else {
    LocaleManager::SetLocaText("UI Text", key, turnText);
  }
  onStartTimer.Invoke();
  startTimer = true;
}

void TurnTimerUI::StopCounter() {
  startTimer = false;
  m_Timer = 0.f;
  onStopTimer.Invoke();
  ShowClockAnimation(false);
}

void TurnTimerUI::Update() {
  if (!startTimer || m_PauseRoundTimer) return;

  // The floor at 0 makes the exact test for the end below work, whatever the length of the last
  // frame.
  m_Timer = std::max(m_Timer - Time::Delta(), 0.f);
  ShowTime();
  if (m_Timer <= kHurrySeconds) ShowHurry();
  if (m_Timer == 0.f) RunOut();
}

void TurnTimerUI::ShowTime() {
  // The fraction is cut off, so 15.9 s reads "00:15" and the last second reads "00:00" while the
  // turn still runs.
  timerText->SetText(fmt::format("00:{:02}", static_cast<int>(m_Timer) % 60));
  if (m_UseImage) FillImage(m_Timer / m_MaxTurnTime);
}

void TurnTimerUI::ShowHurry() {
  if (m_UseText) turnText->SetColor(RedColor);
  // The pulse follows the running time and swings between 0.8 and 0.9 of full size.
  Object().SetLocalScale(kRestingScale + kPulseDepth * PingPong(Time::Now(), 1.f));
}

void TurnTimerUI::RunOut() {
  // It stops before the match hears of it, in case the match starts it again at once.
  startTimer = false;
  ShowClockAnimation(false);
  onTimerEnded.Invoke();
  BattleManager::Instance().TimerEnded();
}

void TurnTimerUI::FillImage(float value) {
  CircleImage->SetColor(gradient.Evaluate(value));
  CircleImage->SetFillAmount(value);
}

void TurnTimerUI::ShowClockAnimation(bool visible) {
  // A show may come while a hide is still waiting out its delay. Left alive, the old tweens would
  // pull against the new ones.
  KillTweens(this);
  const float shown = visible ? 1.f : 0.f;
  RectTransform& caption = turnText->Rectangle();
  // On showing, the caption slides at once and the dial pops in 0.4 s after the call. On hiding,
  // the caption waits 0.2 s and so is done just as the dial starts to shrink.
  TweenPivot(caption, {caption.Pivot().x, shown}, kSlideSeconds).Delay(visible ? 0.f : kSlideSeconds).OwnedBy(this);
  TweenScale(CircleImage->Object().Parent(), shown, kSlideSeconds)
      .Delay(kDialDelay)
      .Eased(visible ? Ease::OutBack : Ease::OutQuad)
      .OwnedBy(this);
}

}  // namespace driftshot
