/*
 * Draws single league rows for the ranking tab and the league's window, and holds the scrolling
 * that both use to bring the player's row into view. Each row only displays what it is given, but
 * asks the shared managers who the player is, where they stand and which medal applies.
 */
#include "windows/league/LeagueRows.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/menus/WidgetTools.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollView.hpp"

namespace driftshot {
namespace {

constexpr float kScrollSeconds = 0.4f;

/// A newcomer to the list is rising unless it stands behind the player.
bool IsRising(const LeaderboardUserData& row) {
  // A negative PrevPosition means that there is none to compare with. Going from 5 to 3 is rising,
  // and so is staying at 3.
  if (row.PrevPosition >= 0) return row.Position <= row.PrevPosition;
  const LeaderboardUserData* own = LeaderboardManager::Instance().ReturnOwnLeaderData();
  return !own || row.Position <= own->Position;
}

}  // namespace

void ScrollRowToCentre(RectTransform& rows, int index, const RectTransform& centre) {
  // An index of -1, as the league's window passes when it found no own row, ends here with a log
  // entry and no scrolling.
  if (index < 0 || index >= rows.Object().ChildCount()) return Log::Error("Child index out of bounds");

  // Rows that were only just filled may not have their final places yet, and the distance below is
  // measured from them.
  RebuildLayout(rows);
  const float aboveCentre = centre.Object().ToLocal(rows.Object().Child(index)->Position2D()).y;
  ScrollView& view = *rows.Object().GetInParents<ScrollView>();
  view.GlideTo(view.Offset() - aboveCentre, kScrollSeconds);
}

void RankingItemCellView::SetData(RankingItemData data) {
  m_Data = std::move(data);
  Username->SetText(m_Data.PlayerName);
  RankIndex->SetText(fmt::format("{:02}", m_Data.Place));
  Score->SetText(std::to_string(m_Data.Score));
  ShowSprite(*UserFlag, m_Data.UserFlag);
  ShowSprite(*UserIcon, m_Data.UserIcon);
  PlayerID = m_Data.PlayerID;
  SetColor(PlayerID);
}

void RankingItemCellView::SetColor(const std::string& userID) {
  BackgroundCommon->SetColor(userID == Locate::Player().USERID() ? SelfColor : OtherColors);
}

void LeaderboardItem::InitializeItem(const LeaderboardUserData& data) {
  m_UsernameText->SetText(data.Name);
  m_UserScoreText->SetText(std::to_string(data.Score));

  const bool rising = IsRising(data);
  // One arrow serves both ways: a height scale of -1 turns it upside down.
  m_Indicator->Object().SetLocalScale(Vec3(1.f, rising ? 1.f : -1.f, 1.f));
  m_Indicator->SetColor(rising ? m_UpColor : m_DownColor);

  // The first place shows the medal instead of its number; all other rows show the number.
  const bool leads = data.Position == 1;
  m_Badge->Object().SetActive(leads);
  m_Badge->SetSprite(GameManager::Instance().Templates->GetRankingIcon(LeaderboardManager::Instance().GetNextRank()));
  m_RankText->Object().SetActive(!leads);
  m_RankText->SetText(std::to_string(data.Position));
}

void LeaderboardItem::SetBackColor(Color colour) { m_BackImage->SetColor(colour); }

}  // namespace driftshot
