#pragma once

#include <string>
#include <string_view>

#include "data/catalog/CurrencyType.hpp"
#include "data/player/HighlightData.hpp"
#include "data/player/TutorialStageData.hpp"
#include "data/player/UserData.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

/// The player's own data while the game runs. The game manager holds the one instance, and `DataController` fills and
/// stores it. The setters tell the screens through the string-keyed event bus; writing a field tells nobody.
class PlayerDataSO {
 public:
  using UserData = driftshot::UserData;
  using HighlightData = driftshot::HighlightData;
  using TutorialStageData = driftshot::TutorialStageData;

  int SC() const { return m_SoftCurrency; }
  int HC() const { return m_HardCurrency; }
  int XP() const { return m_XP; }
  int SCORE() const { return m_Score; }
  int PlayerLvl() const { return m_PlayerLvl; }
  const std::string& USERID() const { return m_UserID; }
  const std::string& DISPLAYNAME() const { return m_DisplayName; }
  Sprite PLAYERLEVELICON() const { return m_PlayerLevelIcon; }
  Sprite PLAYERFLAG() const { return m_PlayerFlag; }
  Sprite PLAYERAVATAR() const { return GetPlayerAvatar(UserVars.PlayerUserAvatar); }

  /// The portrait of any character skin.
  static Sprite GetPlayerAvatar(std::string_view id);

  /// These change only what is shown. To pay or charge the player, use `GameServiceController::AddToVirtualCurrency`.
  void SetSoftCurrency(int amount);
  void SetHardCurrency(int amount);
  void AddSoftCurrency(int amount) { SetSoftCurrency(SC() + amount); }
  void AddHardCurrency(int amount) { SetHardCurrency(HC() + amount); }
  void ResetSoftCurrency() { SetSoftCurrency(0); }
  void ResetHardCurrency() { SetHardCurrency(0); }

  /// Takes the SC and HC that `balances` holds, and saves both.
  void SetCurrencies(const OrderedMap<CurrencyType, int>& balances);

  /// Any currency but HC and XP is compared with the coins.
  bool CanBuyInventoryItem(CurrencyType currency, int price) const;

  /// The currency with exactly that name; SC for any other text.
  static CurrencyType ReturnCurrencyType(std::string_view text);
  static std::string ReturnCurrencyType(CurrencyType currency) { return std::string(EnumName(currency)); }

  void SetXP(int amount);
  void AddXP(int amount) { SetXP(XP() + amount); }
  void ResetXP() { SetXP(0); }
  void SetScore(int amount) { m_Score = amount; }
  void AddScore(int amount) { m_Score += amount; }
  void ResetScore() { m_Score = 0; }

  /// With `lvlUpUi`, a rise in level makes the level-up window due.
  void SetPlayerLvl(int level, bool lvlUpUi);

  /// The longest name, in characters, whether the player types it or the store holds it.
  static constexpr int kNameLimit = 16;
  /// A name as the name field would have taken it.
  static std::string FittedName(std::string_view name);

  void SetUserID(std::string id) { m_UserID = std::move(id); }
  void SetDisplayName(std::string name);
  void SetPlayerAvatar(std::string id);
  void SetPlayerCountry(std::string code);

  /// Replaces `UserVars` with a new player's, which has no rafts yet.
  void InitPlayerCrew();
  void ResetEquipedBoosters() { UserVars.EquipedBoosters = {}; }

  /// Records and saves a guided step as shown. Answers whether it already was.
  bool TutorialStageSetComplete(std::string_view prefix, std::string_view id);
  bool TutorialStageCheckComplete(std::string_view prefix, std::string_view id) const;

  int m_SoftCurrency = 0;
  int m_HardCurrency = 0;
  int m_XP = 0;
  int m_Score = 0;
  /// Never empty: the league tells the player from its bots by their empty ids.
  std::string m_UserID = "Player";
  std::string m_DisplayName;
  int m_PlayerLvl = 0;
  Sprite m_PlayerLevelIcon;
  Sprite m_PlayerFlag;
  std::string PLAYERCOUNTRYCODE;
  /// Wins in a row since the game was started; it is not stored.
  int WINSTREAKS = 0;
  UserData UserVars;
  TutorialStageData TutorialStageVars;
  /// The level-up window is due.
  bool m_NewLevel = false;
  int RaftPower = 0;

  JSON_FIELDS(m_SoftCurrency, m_HardCurrency, m_XP, m_Score, m_UserID, m_DisplayName, m_PlayerLvl, PLAYERCOUNTRYCODE,
              WINSTREAKS, UserVars, TutorialStageVars, m_NewLevel, RaftPower)
};

}  // namespace driftshot
