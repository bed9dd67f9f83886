#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/setup/FlagsForAI.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;
class RandomNamesAI;

/// A loading screen with both captains' cards. It makes up a premade opponent, and stores that for the battle.
class LoadingVsMenu : public Component {
 public:
  using FlagAI = driftshot::FlagsForAI::FlagAI;

  /// The one that was created last.
  static Ref<LoadingVsMenu> Instance();
  /// The entry that a roll from 0 to 99 falls on, or null. A roll on "Rest" goes to the entry after it.
  static const FlagAI* FlagForRoll(std::span<const FlagAI> table, int roll);

  /// Fills the player's card.
  void InitUpdates();

  void SetRandomAiInfos();
  void SetBossInfos(std::string_view name, int level);
  void SetRealPlayerEnemyInfos(std::string_view name, int level, Sprite flag, Sprite userIcon,
                               std::string_view clanName, const std::string& clanIcon);

  // The steps of making up an opponent
  void UpdateLvl_R();
  void UpdateDisplayName_R();
  static void UpdateClanName_R();
  void UpdateFlagIcon_R();
  static void SetAiRandomSkins();
  /// The portrait's place shows the level.
  void UpdateUserIcon_R() {}

  std::vector<FlagAI> FlagsForAI;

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
