/*
 * Shows the league as a window, with its rows, a countdown and an opening animation. SetData runs
 * these in a fixed order, because filling the rows also finds the index that the animation scrolls
 * to. The countdown is a looping one-second timer that m_Timer holds, so that closing or reaching
 * zero can stop it.
 */
#include "windows/league/MessageLeaderboard.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "windows/TimeLeft.hpp"

namespace driftshot {

void MessageLeaderboard::OnCreate() { m_ActionButton->onClick.Add(this, &MessageLeaderboard::OnClose); }

void MessageLeaderboard::Show(Action) { throw std::logic_error("The league's window is opened with SetData"); }

void MessageLeaderboard::SetData(Action OnColoseAction) {
  m_OnCloseAction = std::move(OnColoseAction);
  m_ActionButtonRect->Object().SetActive(static_cast<bool>(m_OnCloseAction));
  PopulateLeaderboard();
  InitCountdown();
  ShowAnimation();
}

void MessageLeaderboard::PopulateLeaderboard() {
  const LeaderboardManager& league = LeaderboardManager::Instance();
  const auto& [users, rank, windowStart] = league.ReturnLeaderboardData();
  LocaleManager::SetLocaText(m_titleText, fmt::format("LEAGUE_{}", EnumName(rank)),
                             fmt::format("{} League", EnumName(rank)));

  const auto rows = m_LeaderboardItemContainer->Object().GetAllInChildren<LeaderboardItem>();
  for (int i = 0; i < std::min(std::ssize(users), std::ssize(rows)); ++i) {
    // The own row is told by its address, so `users` must be the manager's own list; entries of a
    // copy would never match.
    const bool own = &users[i] == league.ReturnOwnLeaderData();
    rows[i]->InitializeItem(users[i]);
    rows[i]->SetBackColor(own ? m_OwnColor : ColorOfPlace(users[i].Position));
    // Positions count from 1 and rows from 0, so position 4 gives row 3. This relies on the list
    // being in order of position.
    if (own) ownIndex = users[i].Position - 1;
  }
}

Color MessageLeaderboard::ColorOfPlace(int position) const {
  switch (position) {
    case 1: return m_FirstColor;
    case 2: return m_SecondColor;
    case 3: return m_ThirdColor;
    default: return m_DefaultColor;
  }
}

void MessageLeaderboard::InitCountdown() {
  m_CountdownSpan = LeaderboardManager::Instance().ReturnLeaderboardRemainingTime();
  m_Timer.Kill();
  // With a reward waiting there is nothing to count down to, so the label is left as it is.
  if (LeaderboardManager::Instance().IsRewardAvailable()) return;

  m_Timer = Sequence(this).AppendInterval(1.f).Loops(kLoopForever).Unscaled().Id("MissionTimer").OnLoop([this] {
    m_CountdownSpan -= std::chrono::seconds(1);
    WriteTime();
  });
  // Shows the time at once instead of after the first second. It comes after m_Timer is set, so
  // that WriteTime can stop the new timer if the span is already used up.
  WriteTime();
}

void MessageLeaderboard::WriteTime() {
  m_TimeRemaining->SetText(TimeLeft(m_CountdownSpan).HoursToSeconds());
  if (m_CountdownSpan <= TimeSpan::zero()) m_Timer.Kill();
}

void MessageLeaderboard::ShowAnimation() {
  m_ContentGroup->Set(1.f, false, true);
  // The last pause of 0.4 s is as long as the glide in ScrollRowToCentre, so the content takes
  // input only when the list has come to rest.
  Sequence(this)
      .Append(TweenAlpha(m_OverlayGroup, 1.f, 0.3f).From(0.f))
      .Join(PunchScale(m_GridGroup->Object(), Vec3(0.1f, -0.1f, 0.f), 0.4f, 0, 0.f).Eased(Ease::OutElastic))
      .AppendInterval(0.2f)
      .AppendCallback([this] { ScrollRowToCentre(*m_LeaderboardItemContainer, ownIndex, *m_Center); })
      .AppendInterval(0.4f)
      .OnComplete([this] { m_ContentGroup->SetInteractable(true); });
}

void MessageLeaderboard::OnRankRefreshAvailable(const Action& action) {
  GameManager::Log("ON RANKING REFRESH AVAILABLE");
  RunIfSet(action);
  m_Timer.Kill();
}

void MessageLeaderboard::OnClose() {
  // The timer is stopped before the callbacks run, and the button's own action comes before the
  // window's completion.
  m_Timer.Kill();
  m_ContentGroup->Set(0.f, false, false);
  RunIfSet(m_OnCloseAction);
  RunIfSet(OnCompleteBase);
}

}  // namespace driftshot
