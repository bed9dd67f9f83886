#pragma once

#include "battle/setup/InfoCardData.hpp"
#include "core/menus/PopUp.hpp"

namespace driftshot {

/// Shows the player and the opponent before a match.
class MessageBattleLobbyVersus : public PopUp {
 public:
  void SetData() {}
  void SetCardInfos(int /*side*/, const InfoCardData&) {}
};

}  // namespace driftshot
