/*
 * Fills a prize slot and picks its background from its title.
 */
#include "effects/widgets/LootboxSlot.hpp"

#include <numeric>

#include "core/locale/LocaleManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void LootboxSlot::InitSlot(std::string_view title, std::string_view amount, Sprite icon, std::string_view locaKey) {
  Title->SetText(title);
  Amount->SetText(amount);
  Icon->SetSprite(std::move(icon));
  // Sums the title's characters: "AB" gives 65 + 66 = 131, which with four faces picks index 3.
  // Faces must not be empty.
  Face->SetSprite(Faces.at(std::accumulate(title.begin(), title.end(), std::size_t{0}) % Faces.size()));
  if (!locaKey.empty()) LocaleManager::SetLocaGlobal(Title, locaKey, title);
}

}  // namespace driftshot
