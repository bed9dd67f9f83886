#pragma once

#include "data/player/RaftBuild.hpp"

// The choice of the opponent, as the lobby stores it and the battle reads it back.
namespace driftshot {

/// Stored profiles name no country, and all sail under this flag.
inline constexpr const char* kStoredOpponentFlag = "SpriteBase/Countries/AD";

/// One of the premade rafts, in a material.
struct PremadeChoice {
  /// A raft that suits the player's level; the first five matches each have their own.
  static PremadeChoice Draw();
  /// The first small plastic raft if what is stored names none.
  static PremadeChoice Stored();

  bool operator==(const PremadeChoice&) const = default;
  void Store() const;
  RaftBuild Build() const;

  int material = 0;
  int size = 0;
  int index = 0;
};

/// Whether the player has finished exactly that many matches.
bool Rules_EnemyRaft(int index);

/// Whether the coming match is against a stored profile. If the keys ask for one that is not there, they are
/// changed to the plainest premade opponent.
bool ConfirmStoredOpponent();

/// By the stored mode, and by the kind that the home screen handed over.
bool IsBossModeStored();
bool IsBossMatch();

}  // namespace driftshot
