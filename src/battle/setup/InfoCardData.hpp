#pragma once

#include <string>

#include "engine/render/Sprite.hpp"

namespace driftshot {

/// What a captain's card says.
struct InfoCardData {
  std::string UserName;
  /// Empty for no level.
  std::string UserLevelText;
  std::string UserClanName;
  Sprite UserFlag;
  Sprite UserAvatarIcon;
  Sprite UserClanIcon;
};

}  // namespace driftshot
