#pragma once

#include <string_view>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;
class RectTransform;

/// A strip with a captain's level, name and clan.
class MatchEndUserInfo : public Component {
 public:
  /// Fills the strip, and bounces it onto its anchor. The clan's icon is not shown.
  void Init(std::string_view username, std::string_view clanName, Sprite userLevelIcon, Sprite clanIcon);

  Ref<Image> UserLevelIcon;
  Ref<Image> ClanIcon;
  Ref<RectTransform> ClanIconContainer;
  Ref<Label> UserDisplayName;
  Ref<Label> UserClanName;
};

}  // namespace driftshot
