#pragma once

#include <optional>
#include <string>

#include "core/menus/MenuComponent.hpp"
#include "data/rewards/BaseReward.hpp"
#include "data/rewards/RewardRecords.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {

class BaseItemCell_V2;
class CanvasGroup;
class CurrenciesUI;
class Image;
class Label;
class ParticleSystem;
class PlayerPersonalInfo;
class RectTransform;

/// As in "05h:07m"; a time that is up reads as none.
std::string HoursAndMinutes(TimeSpan time);

/// The match's last screen: who won, what it paid, and the ways on. All that it shows has been paid and saved already.
/// Its loot box is in InGameMatchEndLootBox.cpp.
class InGameMatchEndComponent : public MenuComponent {
 public:
  explicit InGameMatchEndComponent(Menu& menu);

  /// Opens the screen. `score` includes what the special shots brought.
  void InitialiseRewardUI(bool won, int soft, int score);
  void UpdateCurrencyTexts();
  Ref<Label> GetSpecialShotText() const { return m_SpecialShotText; }
  Ref<Image> GetSpecialShotStar() const { return m_SpecialShotStarUI; }

  // The ways on
  void PlayNormalMatch(bool rematch);
  void ReplayMatch();
  void WinContinue() { LoseGoToMainMenu(); }
  void LoseGoToMainMenu();

  // The loot box
  /// Its button.
  void WatchAdForReward();
  /// Opens the box, once for each match.
  void OnAdCompletedSuccessfully();
  /// Doubles what came out of it, once.
  void OnAdDoubleRewardSuccess();
  void ClaimX2() { OnAdDoubleRewardSuccess(); }
  /// Spins for an opened box's item, and offers to double it.
  void ShowLootBox(const LootBoxResult& lootboxResult);
  void SaveRewardResult(const LootBoxResult& result) { m_LootResult = result; }
  static void OnAdFail();
  static void ClaimAdFail() { OnAdFail(); }

 private:
  void BindLootBox();
  void ShowPlayerCard();
  void OfferWaysOn();
  void BeginAnimationSequence(int soft, int score);
  void CountExtraScore(int score);
  void FlyScore();
  void FlyCoins(int from, int to);
  /// Hurries every count-up and flight to its end.
  void KillTweens();

  void CheckForLootBox(bool claimed);
  /// No result means that the services could not say.
  void SetLootBoxState(bool isWin, const LootBoxReadyResult* result, bool claimed);
  void ShowBoxClaimed();
  void ShowBoxFailure();
  void ShowBoxOnOffer(bool ready);

  Ref<Button> m_GoToMainMenuBtn;
  Ref<Button> m_PlayAnotherMatchButton;
  Ref<Button> m_ReplayButtonBtn;
  Ref<PlayerPersonalInfo> m_PlayerPersonalInfo;
  Ref<CurrenciesUI> m_CurrenciesUI;
  Ref<RectTransform> m_WinUIRectT;
  Ref<RectTransform> m_LoseUIRectT;
  Ref<ParticleSystem> m_ConfettiCanonL;
  Ref<ParticleSystem> m_ConfettiCanonR;

  Ref<Label> m_SoftCurText;
  Ref<RectTransform> m_SoftCurRewardRect;
  Ref<Label> m_ScoreCurText;
  Ref<Label> m_SpecialShotText;
  Ref<Image> m_SpecialShotStarUI;
  /// Where the coins and the stars fly from, and to.
  Ref<RectTransform> m_SoftCurRect;
  Ref<RectTransform> m_ScoreCurRect;
  Ref<RectTransform> m_CoinIconSC;
  Ref<Label> m_STAmount;

  Ref<RectTransform> m_LootInfoLayout;
  Ref<CanvasGroup> m_LootInfoCanvasGroup;
  Ref<Button> m_GetFreeBtn;
  Ref<BaseItemCell_V2> m_GetFreeButtonBackground;
  Ref<Label> GetFreeButtonText;
  Ref<Image> m_RewardBoxImg;
  Ref<RectTransform> m_AdIcon;
  Ref<Label> m_LootboxRemainingText;
  Ref<Label> m_RemainTimeText;

  bool m_won = false;
  int m_ExtraScore = 0;
  bool m_GotLootBox = false;
  bool m_GotDoubleReward = false;
  std::optional<LootBoxResult> m_LootResult;
  RewardList m_BaseRewardList;
  Sequence seq;
};

}  // namespace driftshot
