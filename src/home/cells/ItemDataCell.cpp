/*
 * Fills a reward cell in two passes: `Fill` writes the plain texts and the picture, then `SetData`
 * hands one label to `LocaleManager` with the item's ID as the key.
 */
#include "home/cells/ItemDataCell.hpp"

#include "core/locale/LocaleManager.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void ItemDataCell::SetData(const ItemDataPack& item) {
  const std::string amount = "X" + std::to_string(item.Amount);
  Fill(item.Icon, item.DisplayName, amount);
  // Without an ID there is no key to translate by, so the texts from `Fill` stay.
  if (item.ID.empty()) return;

  // The two conditions exclude each other, so at most one label is translated.
  if (useLocaOnDescription && useDescription) LocaleManager::SetLocaGlobal(DescriptionText, item.ID, amount);
  if (!useLocaOnDescription && useMainText) LocaleManager::SetLocaGlobal(MainText, item.ID, item.DisplayName);
}

void ItemDataCell::SetData(Sprite icon, const std::string& ID, const std::string& Title,
                           const std::string& Description) {
  Fill(std::move(icon), Title, Description);
  if (useLocaOnDescription || ID.empty() ? useDescription : useMainText)
    LocaleManager::SetLocaGlobal(MainText, ID, Title);
}

void ItemDataCell::Fill(Sprite icon, const std::string& title, const std::string& description) {
  if (useMainText && MainText) MainText->SetText(title);
  if (useDescription && DescriptionText) DescriptionText->SetText(description);
  if (useIcon && Icon) Icon->SetSprite(std::move(icon));
}

}  // namespace driftshot
