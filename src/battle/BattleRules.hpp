#pragma once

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

}  // namespace driftshot
