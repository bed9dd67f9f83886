/*
 * Creates each reward window from its template and then fills it. The windows are opened through
 * `OpenUnblurred`, and reward lists become item packs on the way in. Callbacks are moved into the
 * window, which runs them later.
 */
#include "windows/rewards/RewardWindowOpener.hpp"

#include <utility>

#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/design/TemplateList.hpp"
#include "windows/rewards/MessageChestAnimation.hpp"
#include "windows/rewards/MessageRandomRoullete.hpp"
#include "windows/rewards/MessageRewardedItem.hpp"

namespace driftshot {
namespace {

// The member pointer picks the template out of the shared `TemplateList`, so the window class and
// its template are both named by the caller.
template <class Window>
Ref<Window> OpenUnblurred(Template TemplateList::*window) {
  return PopUpManager::Instance().Show<Window>(*GameManager::Instance().Templates.*window, {}, false);
}

}  // namespace

void RewardWindowOpener::OpenChest(const ItemRewardList& items, Action onNext) {
  const auto chest = OpenUnblurred<MessageChestAnimation>(&TemplateList::MessageChestAnimation);
  // Keys go in ahead of the data, which is filled in with them.
  chest->SetLocaKeys("DBL_CHEST", "GENERAL_Next");
  chest->SetData(RewardsManager::ReturnItemDataPackList(items), std::move(onNext), "Purchased Items", "Next");
}

void RewardWindowOpener::OpenRewardedItems(const ItemRewardList& items, Action claimX2, Action onExit) {
  const auto list = OpenUnblurred<MessageRewardedItem>(&TemplateList::MessageRewardItem);
  list->SetLocaKeys("DBL_RewardedItems", "GENERAL_Next", "");
  // An empty `claimX2` leaves the window without a claim button. The `false` marks the items as
  // won, not bought, so a single one gets the larger cell.
  list->SetData(RewardsManager::ReturnItemDataPackList(items), std::move(claimX2), std::move(onExit), false,
                "Rewarded Item(s)", "Next", "Claim");
}

void RewardWindowOpener::OpenRoulette(const std::shared_ptr<BoxReward>& box, Action onNext) {
  OpenUnblurred<MessageRandomRoullete>(&TemplateList::MessageRandomRullete)->SetData(box, std::move(onNext));
}

}  // namespace driftshot
