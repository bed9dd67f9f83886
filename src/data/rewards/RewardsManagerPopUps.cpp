// The three ways of showing rewards.
#include <utility>

#include "core/GameManager.hpp"
#include "core/singletons/Provided.hpp"
#include "data/rewards/RewardWindows.hpp"

namespace driftshot {
namespace {

void OpenChest(const ItemRewardList& items, Action onNext) {
  Provided<RewardWindows>().OpenChest(items, std::move(onNext));
}

}  // namespace

void RewardsManager::ShowRewards(RewardPopupStyles popupStyle, const RewardList& baseRewardList,
                                 Action exitRewardAction, Action claimX2Action) {
  // Flattening comes first because all three styles read the member lists. Normal therefore also
  // shows the items that lie inside boxes and bundles.
  InitialiazeRewardLists(baseRewardList);
  SetupActions(std::move(exitRewardAction), std::move(claimX2Action));
  switch (popupStyle) {
    case RewardPopupStyles::Normal: return ShowNormalRewardPopUp(m_FinalItemRewardList);
    case RewardPopupStyles::Roulette: return BeginRouletteSequence();
    case RewardPopupStyles::Chest: return BeginChestSequence();
  }
}

void RewardsManager::SetupActions(Action exitRewardAction, Action claimX2Action) {
  m_ExitRewardAction = std::move(exitRewardAction);
  m_ClaimX2Action = std::move(claimX2Action);
}

void RewardsManager::BeginRouletteSequence() {
  // Drops what is left of an earlier sequence, so that its popups do not mix with the new ones.
  m_RewardQue = {};
  for (const auto& box : m_FinalBoxRewardList) {
    GameManager::Log("Enquing boxes {}", EnumName(box->Type));
    m_RewardQue.Push([this, box] { ShowPopUpRoullete(box); });
  }
  // The items are read when this step runs, not when it is queued, so no other tree may be
  // flattened while the roulettes are still open.
  m_RewardQue.Push([this] { ShowNormalRewardPopUp(m_FinalItemRewardList); });
  DequeueNext();
}

void RewardsManager::BeginChestSequence() {
  m_RewardQue = {};
  for (const auto& bundle : m_FinalBundleRewardList) {
    GameManager::Log("Enquing boxes");
    // The action holds the bundle itself, because showing a chest flattens again and clears the
    // list that is being walked here.
    m_RewardQue.Push([this, bundle] { ShowChestPopUp(*bundle); });
  }
  DequeueNext();
}

void RewardsManager::ShowNormalRewardPopUp(const ItemRewardList& items) {
  // The doubling offer is moved out and so is made once. The exit action stays stored and is
  // looked up when the player leaves.
  Provided<RewardWindows>().OpenRewardedItems(items, std::exchange(m_ClaimX2Action, {}),
                                              [this] { RunIfSet(m_ExitRewardAction); });
}

void RewardsManager::ShowNormalRewardPopUp(const std::shared_ptr<ItemReward>& item) {
  ShowNormalRewardPopUp(ItemRewardList{item});
}

void RewardsManager::ShowPopUpRoullete(const std::shared_ptr<BoxReward>& box) {
  if (!box) return;
  Provided<RewardWindows>().OpenRoulette(box, [this] { DequeueNext(); });
}

void RewardsManager::ShowChestPopUp(const BundleReward& bundle) {
  OpenChest(ReturnFinalItemRewardList(RewardList(bundle.InnerRewards)), [this] {
    // The next chest is requested before the exit action runs. With two bundles the action runs
    // twice, the first time after the second chest has been requested.
    DequeueNext();
    RunIfSet(m_ExitRewardAction);
  });
}

void RewardsManager::ShowChestPopUp(const ItemRewardList& items) {
  OpenChest(items, [this] { RunIfSet(m_ExitRewardAction); });
}

}  // namespace driftshot
