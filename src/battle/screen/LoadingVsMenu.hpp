#pragma once

#include <string>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;
class RandomNamesAI;

/// A loading screen with both captains' cards. It makes up a premade opponent, and stores that for the battle.
class LoadingVsMenu : public Component {
 public:
  /// The one that was created last.
  static Ref<LoadingVsMenu> Instance();

  /// Fills the player's card.
  void InitUpdates();

  void SetRandomAiInfos();
  void SetBossInfos(std::string_view name, int level);
  void SetRealPlayerEnemyInfos(std::string_view name, int level, Sprite flag, Sprite userIcon,
                               std::string_view clanName, const std::string& clanIcon);

  // The steps of making up an opponent. Its looks are those of its name, as in the lobby and the battle.
  void UpdateLvl_R();
  void UpdateDisplayName_R();
  static void UpdateClanName_R();
  void UpdateFlagIcon_R();
  static void SetAiSkins();
  /// The face of the first of its crew who does not look like the player, as in the lobby and the battle.
  void UpdateUserIcon_R();

 private:
  void OnCreate() override;
  template <class T>
  void Bind(Ref<T>& part, std::string_view name);

  Ref<Label> m_UserName_L;
  Ref<Label> m_UserLevelText_L;
  Ref<Image> m_UserFlag_L;
  Ref<Image> m_UserRankIcon_L;
  Ref<Label> m_UserName_R;
  Ref<Label> m_UserLevelText_R;
  Ref<Label> m_UserClanName_R;
  Ref<Image> m_UserFlag_R;
  Ref<Image> m_UserRankIcon_R;
  Ref<Image> m_UserClanIcon_R;
  Ref<RandomNamesAI> m_RandomAiNames;
};

}  // namespace driftshot
