#pragma once

#include <string>

#include "engine/base/Color.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;
class RectTransform;
struct LeaderboardUserData;

/// Glides the scroll view that holds `rows` until that row is level with `centre`, as far as its ends allow.
void ScrollRowToCentre(RectTransform& rows, int index, const RectTransform& centre);

/// What one row of the ranking shows.
struct RankingItemData {
  std::string PlayerID;
  int Level = 0;
  /// From 1.
  int Place = 0;
  int Score = 0;
  std::string PlayerName;
  Sprite UserFlag;
  /// The badge of the captain's level.
  Sprite UserIcon;
};

/// A row of the ranking tab.
class RankingItemCellView : public Component {
 public:
  void SetData(RankingItemData data);
  /// The player's own row stands out.
  void SetColor(const std::string& userID);

  std::string PlayerID;

  // Set by the scene

  Ref<Label> Username;
  Ref<Label> RankIndex;
  Ref<Label> Score;
  Ref<Image> BackgroundCommon;
  Color SelfColor;
  Color OtherColors;
  Ref<Image> UserFlag;
  Ref<Image> UserIcon;

 private:
  RankingItemData m_Data;
};

/// A row of the league's window.
class LeaderboardItem : public Component {
 public:
  void InitializeItem(const LeaderboardUserData& data);
  void SetBackColor(Color colour);

  Ref<Label> m_UsernameText;
  Ref<Label> m_UserScoreText;
  Ref<Label> m_RankText;
  Ref<Image> m_BackImage;
  /// An arrow that points up.
  Ref<Image> m_Indicator;
  /// The leader's medal, which is that of the next league.
  Ref<Image> m_Badge;
  Color m_UpColor;
  Color m_DownColor;
};

}  // namespace driftshot
