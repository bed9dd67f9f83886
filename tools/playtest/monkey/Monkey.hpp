#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.hpp"
#include "playtest/Playtester.hpp"

namespace driftshot {

/// A player without a plan: taps, drags, types, presses back and wanders off at random, anywhere in the game.
class Monkey {
 public:
  Monkey(Playtester& tester, std::uint64_t seed, bool mayRestart = true);

  /// Gives the new player of `tester` a career, a level and money, all at random.
  void BecomeVeteran();

  /// Does one thing, and waits a moment. Throws `PlaytestFailure` if the game logs an error.
  void Act();

  /// Whether it has long been unable to get anywhere new, or to end a turn of the match.
  bool IsStuck() const;

  /// Only lasts for one that may not restart the game.
  bool HasQuit() const;

  /// Where it is and what it can press, for explaining a failure.
  std::string Situation() const;

 private:
  struct Habit {
    float weight;
    void (Monkey::*act)();
  };

  void TapControl();
  void TapAnywhere() { m_Tester.TapAt(AnyPixel()); }
  void TapWildly();
  void DragAbout();
  void PressBack() { m_Tester.PressKey(Key::Escape); }
  void TypeNonsense();
  void WanderOff();
  void Restart();
  void TakeAShot();

  Vec2 AnyPixel();
  Vec2 AnyControlPixel();
  void NoteProgress();

  Playtester& m_Tester;
  RandomGenerator m_Random;
  bool m_MayRestart;

  std::string m_LastView;
  std::string m_LastTurn;
  double m_ViewChangedAt = 0.0;
  double m_TurnChangedAt = 0.0;
};

}  // namespace driftshot
