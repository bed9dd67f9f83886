/*
 * Draws one reward into a cell and registers its badge with the highlighter. Both `InitItem`
 * overloads pass their fields to `Fill` and then call the `SetNotification` for their type, which
 * is static and so can be used without a cell.
 */
#include "windows/rewards/PackItemDataCell.hpp"

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "windows/rewards/PackItemsData.hpp"

namespace driftshot {

void PackItemDataCell::InitItem(const PackItemsData& item, std::string_view LocaKey) {
  Fill(item.Icon, item.DisplayName, item.RemainingUses, LocaKey);
  SetNotification(item);
  GameManager::Log("------REWARD----- Fake ID:{}, ItemID: {} , itemType: {}, Type: {}, LocaKey: {}", item.fakeID,
                   item.itemOriginalID, item.itemType, EnumName(item.Type), LocaKey);
}

void PackItemDataCell::InitItem(const ItemDataPack& item, std::string_view LocaKey) {
  Fill(item.Icon, item.DisplayName, item.Amount, LocaKey);
  SetNotification(item);
}

void PackItemDataCell::SetNotification(const PackItemsData& item) {
  HighlighterManager::Instance().AddNotification(item.itemOriginalID, item.itemType);
}

// The cast gives null when the pack has no reward or one of another kind, and then no badge is
// added.
void PackItemDataCell::SetNotification(const ItemDataPack& item) {
  if (const auto* reward = dynamic_cast<const ItemReward*>(item.reward.get())) {
    HighlighterManager::Instance().AddNotification(reward->ID, EnumName(reward->Type));
  }
}

void PackItemDataCell::DestroyItem() { Object().Destroy(); }

void PackItemDataCell::Fill(const Sprite& icon, std::string_view name, int amount, std::string_view key) {
  // Filling a cell also ends the message of a pending transaction, even if several cells are
  // filled in a row.
  WaitTransactionController::Instance().StopMessage();
  ItemIcon->SetSprite(icon);
  ItemTitle->SetText(name);
  // The whole parent is switched, so whatever else hangs under it goes with the number. An amount
  // of 0 hides it, 1 shows "x1".
  ItemAmount->Object().Parent()->SetActive(amount != 0);
  ItemAmount->SetText(fmt::format("x{}", amount));
  if (!key.empty()) LocaleManager::SetLocaGlobal(ItemTitle, key, name);
}

}  // namespace driftshot
