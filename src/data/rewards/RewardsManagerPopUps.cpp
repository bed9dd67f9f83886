// The three ways of showing rewards.
#include <utility>

#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/design/TemplateList.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "windows/rewards/MessageChestAnimation.hpp"
#include "windows/rewards/MessageRandomRoullete.hpp"
#include "windows/rewards/MessageRewardedItem.hpp"

namespace driftshot {
namespace {

template <class Window>
Ref<Window> OpenUnblurred(Template TemplateList::*window) {
  return PopUpManager::Instance().Show<Window>(*GameManager::Instance().Templates.*window, {}, false);
}

void OpenChest(const ItemRewardList& items, Action onNext) {
  const auto chest = OpenUnblurred<MessageChestAnimation>(&TemplateList::MessageChestAnimation);
  chest->SetLocaKeys("DBL_CHEST", "GENERAL_Next");
  chest->SetData(RewardsManager::ReturnItemDataPackList(items), std::move(onNext), "Purchased Items", "Next");
}

}  // namespace

void RewardsManager::ShowRewards(RewardPopupStyles popupStyle, const RewardList& baseRewardList,
                                 Action exitRewardAction, Action claimX2Action) {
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
  m_RewardQue = {};
  for (const auto& box : m_FinalBoxRewardList) {
    GameManager::Log("Enquing boxes {}", EnumName(box->Type));
    m_RewardQue.Push([this, box] { ShowPopUpRoullete(box); });
  }
  m_RewardQue.Push([this] { ShowNormalRewardPopUp(m_FinalItemRewardList); });
  DequeueNext();
}

void RewardsManager::BeginChestSequence() {
  m_RewardQue = {};
  for (const auto& bundle : m_FinalBundleRewardList) {
    GameManager::Log("Enquing boxes");
    m_RewardQue.Push([this, bundle] { ShowChestPopUp(*bundle); });
  }
  DequeueNext();
}

void RewardsManager::ShowNormalRewardPopUp(const ItemRewardList& items) {
  const auto list = OpenUnblurred<MessageRewardedItem>(&TemplateList::MessageRewardItem);
  list->SetLocaKeys("DBL_RewardedItems", "GENERAL_Next", "");
  list->SetData(
      ReturnItemDataPackList(items), std::exchange(m_ClaimX2Action, {}), [this] { RunIfSet(m_ExitRewardAction); },
      false, "Rewarded Item(s)", "Next", "Claim");
}

void RewardsManager::ShowNormalRewardPopUp(const std::shared_ptr<ItemReward>& item) {
  ShowNormalRewardPopUp(ItemRewardList{item});
}

void RewardsManager::ShowPopUpRoullete(const std::shared_ptr<BoxReward>& box) {
  if (!box) return;
  OpenUnblurred<MessageRandomRoullete>(&TemplateList::MessageRandomRullete)->SetData(box, [this] { DequeueNext(); });
}

void RewardsManager::ShowChestPopUp(const BundleReward& bundle) {
  OpenChest(ReturnFinalItemRewardList(RewardList(bundle.InnerRewards)), [this] {
    DequeueNext();
    RunIfSet(m_ExitRewardAction);
  });
}

void RewardsManager::ShowChestPopUp(const ItemRewardList& items) {
  OpenChest(items, [this] { RunIfSet(m_ExitRewardAction); });
}

}  // namespace driftshot
