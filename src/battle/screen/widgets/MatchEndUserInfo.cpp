/*
 * Fills the strip from what the caller passes in, and shows the clan's name only if there is one.
 */
#include "battle/screen/widgets/MatchEndUserInfo.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

void MatchEndUserInfo::Init(std::string_view username, std::string_view clanName, Sprite userLevelIcon, Sprite) {
  ClanIcon->Object().SetActive(false);
  UserLevelIcon->SetSprite(std::move(userLevelIcon));
  UserDisplayName->SetText(username);
  if (!clanName.empty()) {
    ClanIconContainer->Object().SetActive(true);
    UserClanName->SetText(clanName);
  }
  UserClanName->Object().SetActive(!clanName.empty());
  // The strip starts from wherever it was laid out and ends at an offset of 0, so its starting
  // place decides the side it comes in from.
  TweenAnchoredPosition(Object().Get<RectTransform>(), Vec2(0.f), 0.5f).Eased(Ease::OutBounce);
}

}  // namespace driftshot
