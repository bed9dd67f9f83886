/*
 * Draws one mission's row and carries out the claim of its reward. `SetData` fills the row and
 * picks one of three looks; a tap on the button sends the claim, and `OnSuccess` handles the
 * answer. A granted claim sends coins to the currency counter, reloads the list and tells the home
 * menu.
 */
#include "windows/missions/MissionsItemCellView.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "engine/base/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {
namespace {

constexpr int kFewestCoins = 10;
constexpr int kMostCoins = 19;

}  // namespace

void MissionsItemCellView::OnCreate() { ClaimRewardBtn->onClick.Add(this, &MissionsItemCellView::ClaimReward); }

void MissionsItemCellView::SetData(const MissionsItemData& data, Action refresh) {
  m_MissionId = data.MissionId;
  m_Scope = data.TimeScope;
  m_CurType = data.CurrencyType;
  m_RefreshMissionScroller = std::move(refresh);

  const Mission& mission = *data.mission;
  const Sprite goal = Sprite::Find("SpriteBase/Missions/" + mission.Type);
  // Stands in for a mission type that has no picture of its own.
  MissionIcon->SetSprite(goal ? goal : Sprite("SpriteBase/Icons/Missions"));
  LocaleManager::SetLocaGlobal(MissionNameText, mission.Type, data.MissionNameText, {std::to_string(mission.Amount)});
  MissionProgressText->SetText(data.MissionProgressText);
  MissionBarPivot->SetLocalScale(Vec3(data.BarPercentage, 1.f, 1.f));
  RewardAmountText->SetText(data.RewardAmountText);
  RewardIcon->SetSprite(Sprite::Find(data.RewardIcon));

  // Achievement is tested first, so `RewardCollected` matters only for an achieved mission.
  if (!data.IsAchieved) return ShowLook(Look::UnderWay);
  ShowLook(data.RewardCollected ? Look::Collected : Look::Claimable);
}

void MissionsItemCellView::ShowLook(Look look) const {
  RewardCollected->SetActive(look == Look::Collected);
  ClaimRewardBtn->Object().SetActive(look == Look::Claimable);
  // The button takes the place of this background, so the two are not shown together.
  RewardBg->SetActive(look != Look::Claimable);
  RewardAmountText->Object().SetActive(look != Look::Collected);
  RewardIcon->Object().SetActive(look != Look::Collected);
}

Ref<SceneObject> MissionsItemCellView::GetTransform() const { return ClaimRewardBtn->Object(); }

void MissionsItemCellView::ClaimReward() {
  // Further taps are dropped while a claim is under way, so one mission is not claimed twice.
  if (std::exchange(m_Claimed, true)) return;

  // Before the claim, whose answer reloads the list and may hand this row to another mission.
  ShowLook(Look::Collected);
  // The answer may come after the row is gone, so the callback holds a reference to test rather
  // than a bare `this`.
  Locate::Services().ClaimMissionReward(m_MissionId, [self = Ref(this)](bool claimed) {
    if (self) self->OnSuccess(claimed);
  });
  RaiseCue(this, Cues::OnClaimRewardButtonCoins);
  GameManager::Log("Trying to claim reward");
}

void MissionsItemCellView::OnSuccess(bool claimed) {
  if (!claimed) {
    // A refused claim gets no coins and no reload; the manager only checks the period again for
    // waiting rewards.
    MissionsManager::Instance().HasRewardWaitingCheck(m_Scope);
    return GameManager::Log("SUCCESS RESULT IS: {}", claimed);
  }

  GameManager::Log("ANIMATE REWARD ");
  HomeScreenMenu& home = HomeScreenMenu::Current();
  // Without a counter for this currency the flight is skipped, but the reload below still happens.
  // The flight comes first because the reload may give this row other data, and with it another
  // `m_CurType`.
  if (const auto counter = home.GetCurrencyTransform(m_CurType)) {
    RewadCoins::instance()->Animate(m_CurType, GetTransform()->Position2D(), counter,
                                    Random::Range(kFewestCoins, kMostCoins + 1));
  }
  RunIfSet(m_RefreshMissionScroller);
  m_Claimed = false;
  home.OnMissionsRewardAvailable();
}

}  // namespace driftshot
