#pragma once

#include <array>
#include "core/singletons/SingletonObj.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

/// The state of a match, and whose turn it is.
class BattleManager : public SingletonObj<BattleManager> {
 public:
  /// Readies it for a match.
  void Initialize() { GameEnded = false; }
  /// Has the opponent answer with the emoji that the player showed.
  void AiUsePlayerEmoji(Sprite) {}

  bool GameEnded = false;
  int PlayerTeamIndex = 0;
  /// Each side's active crew slot.
  std::array<int, 2> TeamPlayerIndex{};
  int GameRound = 0;
  int SharkRound = 0;
};

}  // namespace driftshot
