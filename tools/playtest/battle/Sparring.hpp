#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.hpp"
#include "playtest/Playtester.hpp"

namespace driftshot {

/// Plays the running match to its end by pointer. It fails when a turn makes no progress for a minute.
class Sparring {
 public:
  enum class Style {
    /// Aims as well as it can, and does nothing else.
    Sharp,
    /// Misses now and then, dawdles, and tries every button.
    Playful,
    /// Aims about right, never exactly, and uses the team attack and the boosters that it has.
    Human,
  };

  /// Everything that `Seen` can name.
  static std::vector<std::string> Hazards();

  Sparring(Playtester& tester, Style style, std::uint64_t seed) : m_Tester(tester), m_Style(style), m_Random(seed) {}

  /// Whether the player won.
  bool PlayMatch();
  const std::set<std::string>& Seen() const { return m_Seen; }

 private:
  bool Chance(float odds) { return m_Style == Style::Playful && m_Random.Value() < odds; }
  void Wait(float seconds);
  void Observe();
  void CheckProgress();
  bool TapIfOffered(std::string_view name) { return m_Tester.TapIfOffered(name); }
  void AnswerWindow();

  void TakeTurn();
  void TakeEarnestTurn();
  float AimError();
  void Fidget();
  void Swap();
  void Shoot();
  Vec2 PickTarget();

  Playtester& m_Tester;
  Style m_Style;
  RandomGenerator m_Random;
  std::set<std::string> m_Seen;
  std::pair<int, int> m_RoundAndSide{-1, -1};
  float m_TurnBegan = 0.f;
};

}  // namespace driftshot
