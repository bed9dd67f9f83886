#pragma once

#include <algorithm>

#include "core/GameConstants.hpp"

// How the battle grows with the player. `matches` counts the finished ones, of which the tutorial's is the first.

namespace driftshot {

/// The first match after the tutorial, which has lessons of its own.
inline constexpr int kLessonMatch = 1;

/// How well the opponent aims against a player of that level, from 0 to 1.
constexpr float AiSkillAgainst(int level) { return level < 3 ? 0.1f : level < 4 ? 0.25f : level < 7 ? 0.4f : 0.8f; }

/// The opponent reaches for a booster when a roll from 0 to 99 is no higher than this.
constexpr int AiBoosterThreshold(int level) { return level < 4 ? 10 : level < 7 ? 25 : 40; }

/// How many of the three hull sizes a premade opponent chooses from.
constexpr int AiHullSizes(int level) { return level < 4 ? 1 : level < 7 ? 2 : 3; }

// Boosters and team attacks each get matches to themselves before they come together.
constexpr bool AiUsesBoosters(int matches) { return matches >= 5 && matches != 7; }
constexpr bool AiUsesTeamAttack(int matches) { return matches == kLessonMatch || matches == 7 || matches > 8; }

constexpr bool MeetsStoredOpponents(int matches) { return matches > 5; }
constexpr bool BarrelsCome(int matches) { return matches > 7; }

/// A blow that charges the team attacks. A raft's side tells who dealt it; for a crew member, whose turn it is.
struct Blow {
  float Damage = 0.f;
  /// The player dealt it, and the opponent's side took it.
  bool ByPlayer = false;
  /// It hit a crew member, not a piece of raft.
  bool OnCrew = false;
  /// The player's team attack dealt it, which charges nothing for the player.
  bool ByTeamAttack = false;
};

/// What a blow does to the two team-attack charges.
struct TeamAttackCharges {
  /// The player's charge takes the blow, so that its bar shows it, even when it grows by nothing.
  bool ChargesPlayer = false;
  /// What the player's charge grows by; the game manager keeps it within its bounds.
  float PlayerGain = 0.f;
  /// The opponent's charge after the blow, never above a full one.
  float Opponent = 0.f;
};

/// The side that takes a blow charges its team attack by the whole damage, and the side that deals it by this share.
inline constexpr float kDealersShareDivisor = 3.f;

/// The opponent's blows charge nothing before the player has a team attack, and those on the crew nothing in the lesson
/// match either.
constexpr bool OpponentsBlowsCharge(const Blow& blow, int matches) {
  return matches >= (blow.OnCrew ? kLessonMatch + 1 : kLessonMatch);
}

/// Charges both team attacks for `blow`, given the finished `matches` and the opponent's `opponentCharge` before it.
constexpr TeamAttackCharges ChargeTeamAttacks(const Blow& blow, int matches, float opponentCharge) {
  TeamAttackCharges charges;
  if (blow.ByPlayer) {
    charges.ChargesPlayer = matches >= kLessonMatch && !blow.ByTeamAttack;
    if (charges.ChargesPlayer) charges.PlayerGain = blow.Damage / kDealersShareDivisor;
    opponentCharge += blow.Damage;
  } else if (OpponentsBlowsCharge(blow, matches)) {
    charges.ChargesPlayer = true;
    charges.PlayerGain = blow.Damage;
    opponentCharge += blow.Damage / kDealersShareDivisor;
  }
  charges.Opponent = std::min(opponentCharge, kFullTeamAttack);
  return charges;
}

}  // namespace driftshot
